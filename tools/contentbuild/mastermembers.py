"""The master rows of characters, costumes, members, member levels and skills, and team bonuses."""

from .masterbase import compact, characters, member_id, member_ids, wearers


def personals(game, clock):
    c = game["characters"]

    def owner(kind, character):
        return next((int(k) for k, ids in c[kind].items() if character in ids), 0)

    picks = {ch: window for window in c["randomPick"] for ch in window["characters"]}
    rows = []
    for number, character in enumerate(characters(game), 1):
        start, end = clock.window(picks.get(character, {}))
        rows.append({"personalMstId": character, "personalName": c["names"][str(character)],
                     "groupId": owner("groups", character), "unitId": owner("units", character),
                     "classId": owner("classes", character), "officialNo": number,
                     "randomSelectStartTime": start, "randomSelectEndTime": end})
    return rows


def costumes(game, clock):
    return [{"costumeMstId": c["id"], "costumeName": c["name"]} for c in game["costumes"]]


def members(game, clock):
    m = game["members"]
    return [{"memberMstId": member_id(costume["id"], character), "personalMstId": character,
             "costumeMstId": costume["id"],
             "scoreInitial": m["scoreInitial"] + m["scoreStep"] * (costume["id"] % 100),
             "scoreRise": m["scoreRise"], "isSkillActiveStep2": costume["id"] >= m["skillStep2From"],
             "isRelease": costume["release"]}
            for costume in game["costumes"] for character in wearers(game, costume)]


def member_levels(game, clock):
    levels = game["memberLevels"]
    return [{"memberExperienceMstId": level, "level": level,
             "experience": levels["experienceStep"] * (level - 1) * level // 2,
             "gold": levels["capGold"] * level // levels["max"] if level in levels["caps"] else 0}
            for level in range(1, levels["max"] + 1)]


def _skill_levels(game):
    return range(1, game["memberSkills"]["maxLevel"] + 1)


def _member_levels(game, levels):
    """Every member at every level, numbered in that order: a member id is too long to make room for a
    level within a row id of 32 bits."""
    return [(member, level) for member in member_ids(game) for level in levels]


def center_skills(game, clock):
    """The members take the sample definitions in turn, so every kind, shape and order has rows."""
    s = game["memberSkills"]
    members = member_ids(game)
    rows = []
    for number, (member, level) in enumerate(_member_levels(game, _skill_levels(game)), 1):
        sample = s["samples"][members.index(member) % len(s["samples"])]
        rows.append({"skillActiveMstId": number, "memberMstId": member, "skillLevel": level,
                     "type": sample["type"], "name": "センタースキル",
                     "explanation": "ピースを%d個消す" % (s["center"]["num"] + level), "num": s["center"]["num"] + level,
                     "effectData": compact(sample["effect"]), "binaryMap": sample["binaryMap"]})
    return rows


def growth_patterns(game, clock):
    """One row below every maximum skill level: the experience each level up needs."""
    s = game["memberSkills"]
    return [{"skillActiveGrowthPatternMstId": number, "memberMstId": member, "level": level,
             "num": s["experienceStep"] * level}
            for number, (member, level) in enumerate(_member_levels(game, range(1, s["maxLevel"])), 1)]


def support_skills(game, clock):
    """The members take the sample support skills in turn, so every effect type has rows; a skill that
    raises a rate raises it a little more at each level, one that changes pieces keeps its counts."""
    s = game["memberSkills"]
    members = member_ids(game)
    rows = []
    for number, (member, level) in enumerate(_member_levels(game, _skill_levels(game)), 1):
        sample = s["supportSamples"][members.index(member) % len(s["supportSamples"])]
        motion = dict(sample["motion"], text="サポート")
        if motion["value1"] >= 1000:
            motion["value1"] += s["supportLevelRise"] * (level - 1)
        rows.append({"skillPassiveMstId": number, "memberMstId": member, "level": level,
                     "type": sample["type"], "name": sample["name"], "explanation": sample["name"],
                     "motionData": compact(motion)})
    return rows


def team_bonuses(game, clock):
    rows = []
    for bonus in game["teamBonus"]:
        start, end = clock.window(bonus)
        rows.append({"teamBonusMstId": bonus["id"], "groupBonusRate": bonus["group"],
                     "classBonusRate": bonus["class"],
                     "unitBonusRate": bonus["unit"], "startTime": start, "endTime": end})
    return rows


def team_bonus_exclusions(game, clock):
    return [{"exclusionTeamBonusMstId": i, "memberMstId": member, "useGroupBonus": 0, "useUnitBonus": 1,
             "useClassBonus": 1} for i, member in enumerate(game["teamBonusExclusions"], 1)]


def user_ranks(game, clock):
    """A rank's limitBreakId is the most level-cap breaks a member may have at that rank: one from the
    start and one more every limitBreakEvery ranks."""
    r = game["userRanks"]
    return [{"rank": rank, "experience": r["experienceStep"] * (rank - 1) * rank // 2,
             "limitBreakId": 1 + (rank - 1) // r["limitBreakEvery"],
             "rewardId": r["reward"] if rank % r["rewardEvery"] == 0 else 0} for rank in range(1, r["max"] + 1)]


ROWS = {
    "PersonalMst": personals, "CostumeMst": costumes, "MemberMst": members, "MemberExperienceMst": member_levels,
    "SkillActiveMst": center_skills, "SkillActiveGrowthPatternMst": growth_patterns,
    "SkillPassiveMst": support_skills, "TeamBonusMst": team_bonuses,
    "ExclusionTeamBonusMst": team_bonus_exclusions, "UserRankExperienceMst": user_ranks,
}
