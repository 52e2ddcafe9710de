"""The card growth paths, answered from the player store (players.py) by the sample master's rows.

  /api/card/enhance             payload {"baseCardId": int, "materialIdList": [int, 1 to 6]}
                                -> {"enhance": {"resultCode": 1, "baseCard": {"beforeLevel", "beforeExperience",
                                    "beforeScore", "afterLevel", "afterExperience", "afterScore"}}}
      Each material gives its rarity row's incExperience; the base climbs the experience rows up to its
      rarity's cap, the excess dropped, and the materials leave the account.
  /api/card/enhance_by_item     payload {"baseCardId": int, "num": int, "executeTime": int}
                                -> {"enhanceByItem": {"resultCode": 1, "baseCard": {...}}}
      As above with num strength tickets (item category 12), each giving
      "maxValue_CardLevelTicketExperience"; too few tickets are refused with ITEM_LACK.
  /api/card/evolve              payload {"baseCardId": int, "materialId": int}
                                -> {"evolve": {"resultCode": 1, "evolved": {"beforeRarity", "afterRarity",
                                    "beforeScore", "afterScore", "cardMstId", "level", "experience",
                                    "passiveSkillLevel", "skillExperience", "specialSkillLevel"}}}
      The material must be another copy of the base's card row; the base becomes the row of its base card
      one rarity higher at the same level, and the material leaves the account.
  /api/card/sell                payload {"targetIdList": [int, 1 to 10]} -> {"resultCode": 1, "proceeds": int}
      The cards leave the account for their rarity's medals (1, 2, 5, 10, 30, 50, 100 for rarities 1 to 7).

A card not owned (or a material that is the base) is refused with NOT_OWNED, a card some team wears as a
material or sold with REQUEST_VALIDATION_ERROR, as are a base at its top rarity, a wrong count and a copy
of another row; a refused request changes nothing.
"""

import json
import os

from players import (CONTENT_ROOT, ITEM_LACK, NOT_OWNED, REQUEST_VALIDATION_ERROR, RequestError, int_field,
                     payload_of, serve_paths)
from rules import card_score, master_rows

MATERIAL_MAX = 6
SELL_MAX = 10
STRENGTH_TICKET_CATEGORY = 12
MEDALS = {1: 1, 2: 2, 3: 5, 4: 10, 5: 30, 6: 50, 7: 100}


def climb(level, experience, cap, needs):
    """(level, experience) after gaining: needs[level] takes a card from level to level + 1."""
    while level < cap and level < len(needs) and experience >= needs[level]:
        experience -= needs[level]
        level += 1
    return (level, 0) if level >= min(cap, len(needs)) else (level, experience)


class CardGrowth:
    def __init__(self, api, master=None):
        self._api = api
        self._players = api.players
        self._master = master or master_rows.sample()
        self._rarities = {row["cardRarityMstId"]: row for row in self._master.rows("CardRarityMst")}
        levels = sorted(self._master.rows("CardExperienceMst"), key=lambda row: row["level"])
        self._needs = [row["experience"] for row in levels]
        with open(os.path.join(CONTENT_ROOT, "master", "game.json"), encoding="utf-8") as source:
            self._ticket_experience = int(json.load(source)["config"]["maxValue_CardLevelTicketExperience"])

    def _owned(self, user_id, ids):
        cards = {card["userCardId"]: card for card in self._players.grown_cards(user_id)}
        missing = [i for i in ids if i not in cards]
        if missing:
            raise RequestError(NOT_OWNED, "userCardId", "the account does not own card %d" % missing[0])
        return [cards[i] for i in ids]

    def _free(self, user_id, ids, field):
        if set(ids) & self._players.team_card_ids(user_id):
            raise RequestError(REQUEST_VALIDATION_ERROR, field, "a team wears the card")

    def _ids(self, payload, field, most):
        ids = payload.get(field) if isinstance(payload, dict) else None
        if (not isinstance(ids, list) or not 0 < len(ids) <= most or len(set(ids)) != len(ids)
                or not all(isinstance(i, int) and not isinstance(i, bool) for i in ids)):
            raise RequestError(REQUEST_VALIDATION_ERROR, field, "1 to %d distinct card ids" % most)
        return ids

    def _score(self, card_mst_id, level):
        return card_score.at_level(self._master.cards[card_mst_id]["score"], self._master.card_growth[level])

    def _grow(self, user_id, base, gained, consumed=(), item=None):
        row = self._master.cards[base["cardMstId"]]
        cap = self._rarities[row["rarity"]]["maxLevel"]
        level, experience = climb(base["level"], base["experience"] + gained, cap, self._needs)
        self._players.grow_card(user_id, base["userCardId"], base["cardMstId"], level, experience, consumed, item)
        return {"beforeLevel": base["level"], "beforeExperience": base["experience"],
                "beforeScore": self._score(base["cardMstId"], base["level"]),
                "afterLevel": level, "afterExperience": experience, "afterScore": self._score(base["cardMstId"], level)}

    def enhance(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        base_id = int_field(payload, "baseCardId")
        material_ids = self._ids(payload, "materialIdList", MATERIAL_MAX)
        if base_id in material_ids:
            raise RequestError(NOT_OWNED, "materialIdList", "the base is no material")
        base, *materials = self._owned(user_id, [base_id] + material_ids)
        self._free(user_id, material_ids, "materialIdList")
        gained = sum(self._rarities[self._master.cards[m["cardMstId"]]["rarity"]]["incExperience"] for m in materials)
        return {"enhance": {"resultCode": 1, "baseCard": self._grow(user_id, base, gained, material_ids)}}

    def enhance_by_item(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        base_id = int_field(payload, "baseCardId")
        num = int_field(payload, "num")
        if num <= 0:
            raise RequestError(REQUEST_VALIDATION_ERROR, "num", "at least one ticket")
        (base,) = self._owned(user_id, [base_id])
        tickets = [item for item in self._players.items(user_id) if item["itemCategory"] == STRENGTH_TICKET_CATEGORY]
        if not tickets or tickets[0]["itemNum"] < num:
            raise RequestError(ITEM_LACK, "num", "too few strength tickets")
        item = (tickets[0]["itemId"], num)
        return {"enhanceByItem": {"resultCode": 1,
                                  "baseCard": self._grow(user_id, base, num * self._ticket_experience, (), item)}}

    def evolve(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        base_id = int_field(payload, "baseCardId")
        material_id = int_field(payload, "materialId")
        if base_id == material_id:
            raise RequestError(NOT_OWNED, "materialId", "the base is no material")
        base, material = self._owned(user_id, [base_id, material_id])
        self._free(user_id, [material_id], "materialId")
        row = self._master.cards[base["cardMstId"]]
        after = [r for r in self._master.cards.values()
                 if r["cardBaseId"] == row["cardBaseId"] and r["rarity"] == row["rarity"] + 1]
        if material["cardMstId"] != base["cardMstId"] or not after:
            raise RequestError(REQUEST_VALIDATION_ERROR, "materialId", "no copy, or the base is at its top rarity")
        after_id = after[0]["cardMstId"]
        self._players.grow_card(user_id, base_id, after_id, base["level"], base["experience"], [material_id])
        return {"evolve": {"resultCode": 1, "evolved": {
            "beforeRarity": row["rarity"], "afterRarity": after[0]["rarity"],
            "beforeScore": self._score(base["cardMstId"], base["level"]), "afterScore": self._score(after_id, base["level"]),
            "cardMstId": after_id, "level": base["level"], "experience": base["experience"],
            "passiveSkillLevel": 1, "skillExperience": 0, "specialSkillLevel": 1}}}

    def sell(self, container, request):
        user_id = self._api.user(container, request)
        ids = self._ids(payload_of(container), "targetIdList", SELL_MAX)
        cards = self._owned(user_id, ids)
        self._free(user_id, ids, "targetIdList")
        proceeds = sum(MEDALS.get(self._master.cards[card["cardMstId"]]["rarity"], 0) for card in cards)
        self._players.sell_cards(user_id, ids, proceeds)
        return {"resultCode": 1, "proceeds": proceeds}


def register(router, commands, context):
    growth = CardGrowth(context.player_api)
    serve_paths(context, (("/api/card/enhance", growth.enhance),
                          ("/api/card/enhance_by_item", growth.enhance_by_item),
                          ("/api/card/evolve", growth.evolve),
                          ("/api/card/sell", growth.sell)))
