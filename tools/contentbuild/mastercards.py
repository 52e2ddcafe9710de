"""The master rows of cards: the cards at each rarity stage, their fit groups, categories, levels,
rarities, skills and the collection rewards. A card id is past 32 bits, as the server's are."""

from .masterbase import characters, compact

CARD_ID_BASE = 10_000_000_000


def skill_key(skill, level):
    """The id of a card skill at one level, which is also its row's key: the skill's hundreds and the
    level. A card's skill level is its rarity, so a card names the row of its rarity, and the lookup by
    skill id and level finds that row itself."""
    return skill * 100 + level


def card_rows(game):
    """Every card stage: a base card per character and series, one row per rarity of the series. The
    large size repeats the series until the table has the rows a download benchmark needs."""
    cards = game["cards"]
    series = list(cards["series"])
    while len(characters(game)) * sum(len(s["rarities"]) for s in series) < game.get("cardRowsAtLeast", 0):
        series.append(dict(cards["series"][len(series) % len(cards["series"])]))
    rows = []
    for index, character in enumerate(characters(game)):
        for number, s in enumerate(series, 1):
            passive = _passive_of(s, index)
            base = character * 1000 + number
            for rarity in s["rarities"]:
                rows.append({"cardMstId": CARD_ID_BASE + base * 10 + rarity, "cardBaseId": base,
                             "cardName": "%s %s" % (s["name"], game["characters"]["names"][str(character)]),
                             "cardType": 1, "categoryBig": s["category"][0], "categorySmall": s["category"][1],
                             "cardPersonalId": character, "rarity": rarity, "minRarity": s["rarities"][0],
                             "maxRarity": s["rarities"][-1],
                             "score": cards["score"]["base"] + cards["score"]["perRarity"] * rarity,
                             "price": 100 * rarity, "incExperience": 100 * rarity,
                             "passiveSkillMstId": skill_key(passive, rarity) if passive else 0,
                             "specialSkillMstId": skill_key(s["special"], rarity) if "special" in s else 0,
                             "createdTime": 0, "updatedTime": 0})
    return rows


def _passive_of(series, index):
    """The passive skill of a series' cards: one for the whole series, or, for a series that lists
    several, the one at the character's place in the list, round and round."""
    if "passives" in series:
        return series["passives"][index % len(series["passives"])]
    return series.get("passive", 0)


def named_card(game, which):
    """The card a reward line names: "first" (the first card) or "rarest" (the first of the highest rarity)."""
    rows = card_rows(game)
    if which == "first":
        return rows[0]["cardMstId"]
    return max(rows, key=lambda row: (row["rarity"], -row["cardMstId"]))["cardMstId"]


def cards(game, clock):
    return card_rows(game)


def fits(game, clock):
    """A card fits its own character; the group fits list every character of a group."""
    groups = game["characters"]["groups"]
    pairs = [(character, character) for character in characters(game)]
    pairs += [(int(fit), character)
              for fit, group in game["cards"]["groupFits"].items() for character in groups[group]]
    return [{"cardPersonalMstId": i, "cardPersonalId": fit, "personalMstId": character, "createdTime": 0,
             "updatedTime": 0} for i, (fit, character) in enumerate(pairs, 1)]


def categories(game, clock):
    return [{"cardCategoryMstId": i, "categoryBig": big, "categorySmall": small, "title": title}
            for i, (big, small, title) in enumerate(game["cards"]["categories"], 1)]


def rarities(game, clock):
    return [{"cardRarityMstId": r["rarity"], "maxLevel": r["maxLevel"], "price": r["price"],
             "incExperience": r["incExperience"], "createdTime": 0, "updatedTime": 0} for r in game["cardRarities"]]


def levels(game, clock):
    """One row per level up to the highest cap of any rarity. The score factor is in thousandths: a card
    scores its base at level 1, and growthRate thousandths more with each level."""
    highest = max(r["maxLevel"] for r in game["cardRarities"])
    e = game["cardExperience"]
    return [{"level": level, "experience": e["step"] * (level - 1) * level // 2,
             "scoreGrowthRate": 1000 + e["growthRate"] * (level - 1), "createdTime": 0, "updatedTime": 0}
            for level in range(1, highest + 1)]


def _levels(game):
    return range(1, game["cards"]["skillLevels"] + 1)


def passive_skills(game, clock):
    """Each skill at every level: its condition with the condition's option and threshold, its effect
    as a fixed amount (arithmetic type 1) or per mille (2), the amount growing by a step a level; a
    skill that names none of these fires at once for 5 a level."""
    return [{"cardPassiveSkillMstId": skill_key(s["id"], level), "skillLevel": level, "name": s["name"],
             "explanation": "%sレベル%d" % (s["name"], level), "conditionType": s["conditionType"],
             "conditionTypeOption": s.get("conditionTypeOption", 0),
             "conditionTarget": s.get("conditionTarget", 0), "effectType": s["effectType"],
             "effectArithmeticType": s.get("effectArithmeticType", 1),
             "effectNum": s.get("effectNum", 5) + s.get("effectNumPerLevel", 5) * (level - 1),
             "createdTime": 0, "updatedTime": 0}
            for s in game["cards"]["passiveSkills"] for level in _levels(game)]


# The sample special skills' ids start past the cards' own.
SAMPLE_SPECIAL_SKILLS = 101


def special_skills(game, clock):
    """The cards' special skills, then one of every sample definition, which no card names."""
    own = [{"cardSpecialSkillMstId": skill_key(s["id"], level), "skillLevel": level, "type": s["type"],
            "name": s["name"],
            "explanation": "%sレベル%d" % (s["name"], level), "coolTime": s["coolTime"] - level,
            "effectData": compact({"pickupType": 1, "num": 5 + level, "skillRandomMin": 1, "skillRandomMax": 2,
                                   "skillTargetMulti": [1, 2], "skillTime": 3.0, "text": s["name"]}),
            "binaryMap": "FFFF", "createdTime": 0, "updatedTime": 0}
           for s in game["cards"]["specialSkills"] for level in _levels(game)]
    samples = [{"cardSpecialSkillMstId": skill_key(SAMPLE_SPECIAL_SKILLS + i, level), "skillLevel": level,
                "type": sample["type"], "name": "見本%d" % sample["type"],
                "explanation": "見本%dレベル%d" % (sample["type"], level), "coolTime": 30 - level,
                "effectData": compact(sample["effect"]), "binaryMap": sample["binaryMap"],
                "createdTime": 0, "updatedTime": 0}
               for i, sample in enumerate(game["memberSkills"]["samples"]) for level in _levels(game)]
    return own + samples


def collection_rewards(game, clock):
    return [{"collectionRewardMstId": i, "rewardId": reward, "targetCount": count, "orderNo": i}
            for i, (count, reward) in enumerate(game["cards"]["collectionRewards"], 1)]


ROWS = {
    "CardMst": cards, "CardPersonalMst": fits, "CardCategoryMst": categories, "CardRarityMst": rarities,
    "CardExperienceMst": levels, "CardPassiveSkillMst": passive_skills, "CardSpecialSkillMst": special_skills,
    "CollectionRewardMst": collection_rewards,
}
