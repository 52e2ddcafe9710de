"""The card shop's draws, answered from the player store: the draws of content/player/card_draws.json and
the cards the accounts own (players.py).

Paths answered here:
  /api/card_gacha/get_card_gacha_open_list  -> {"getCardGachaOpenList": {"cardGachaList": [...], "getListTime"}}
      Each draw open from a day ago until its "endTime" (else for 30 days), its end shown, its featured cards ("featured") listed
      and picked up among its pool, with its cost entries as the account stands: the free
      entry over its limit once the account has played it, a step-up entry at the account's next step
      (its price "stepupUseJewel" and reward "rewardId"; the last step repeats).
  /api/card_gacha/play_card_gacha           payload {"cardGachaId", "cardCount", "useType", "getListTime", ...}
                                            -> {"playCardGacha": {"resultCardList", "cardGachaList", "medal",
                                                "isUseTicket": false, "ticketItemId": 0, "totalPlay"}}
      Plays the entry of that size paid the way useType names (0 free, 2 jewels): its price comes off
      the account's jewels and cardCount cards of the pool, in turn, join its cards; a card past the card
      box ("maxValue_UserCard" plus the slots bought) goes to the present box instead and carries
      presentBoxFlag. The answer's draw holds the played entry's next state alone. Another draw or
      entry is refused with NO_SUCH_DRAW (4001), a free entry played already with PLAY_LIMIT_OVER (4005),
      too few jewels with JEWEL_SHORT (4004); a refused play changes nothing. The account holds no
      medals.
  /api/card_gacha/get_limit_date_item_list  -> {"getLimitDateItemList": {"myTicketList": []}}
      The account holds no time-limited draw tickets.
"""

import json
import os
import time

from players import CONTENT_ROOT, JEWEL_SHORT, NO_SUCH_DRAW, RequestError, card_box_config, int_field, payload_of
from players import serve_paths

OPEN_LIST = "/api/card_gacha/get_card_gacha_open_list"
PLAY = "/api/card_gacha/play_card_gacha"
LIMIT_TICKETS = "/api/card_gacha/get_limit_date_item_list"
PLAY_LIMIT_OVER = 4005
FREE, JEWEL = 0, 2
DAY_SECONDS = 86400
OPEN_DAYS = 30
# The plays of a card draw's entry are counted apart from the member draws' (players.draw_count).
PLAY_KEY_BASE = 1_000_000


def catalogue(content_root):
    """{cardGachaId: draw} of content/player/card_draws.json."""
    with open(os.path.join(content_root, "player", "card_draws.json"), encoding="utf-8") as source:
        return {draw["cardGachaId"]: draw for draw in json.load(source)["draws"]}


def _play_key(draw, cost):
    return PLAY_KEY_BASE + draw["cardGachaId"] * 100 + cost["cardCount"]


class CardDraws:
    def __init__(self, player_api, draws, clock=time.time):
        self._api = player_api
        self._players = player_api.players
        self._draws = draws
        self._box = card_box_config(CONTENT_ROOT)
        self._clock = clock

    def _plays(self, db, user_id, draw, cost):
        row = db.execute("SELECT plays FROM draw_count WHERE user_id = ? AND gacha_id = ?",
                         (user_id, _play_key(draw, cost))).fetchone()
        return row[0] if row else 0

    def _entry(self, draw, cost, plays):
        """The entry as the account stands after `plays` plays of it."""
        entry = {key: value for key, value in cost.items()}
        if cost.get("isFree"):
            entry["isDailyPlayLimitOver"] = plays >= cost.get("dailyFreeCount", 1)
            entry["isFree"] = not entry["isDailyPlayLimitOver"]
        steps = draw.get("steps")
        if steps:
            step = min(plays, len(steps) - 1)
            entry.update(stepupFlag=True, stepupPlayCount=step + 1, maxStepupPlayCount=len(steps),
                         stepupUseJewel=steps[step]["stepupUseJewel"], rewardId=steps[step]["rewardId"])
        return entry

    def _listed(self, db, user_id, draw, costs=None):
        now = int(self._clock())
        listed = {key: draw[key] for key in ("cardGachaId", "sortOrder", "machineType", "imageId")}
        featured = draw.get("featured", [])
        listed.update(startTime=now - DAY_SECONDS, endTime=draw.get("endTime", now + OPEN_DAYS * DAY_SECONDS),
                      displayTime=True,
                      cardList=[{"cardMstId": card, "percent": 100000 // len(draw["pool"]), "pickup": card in featured}
                                for card in draw["pool"]],
                      informationList=[{"cardMstId": card, "orderNo": i + 1} for i, card in enumerate(featured)])
        listed["costList"] = [self._entry(draw, cost, self._plays(db, user_id, draw, cost))
                              for cost in (costs if costs is not None else draw["costs"])]
        return listed

    def open_list(self, container, request):
        user_id = self._api.user(container, request)
        with self._players.transaction(user_id) as db:
            draws = [self._listed(db, user_id, draw) for draw in self._draws.values()]
        return {"getCardGachaOpenList": {"cardGachaList": draws, "getListTime": int(self._clock())}}

    def play(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        draw = self._draws.get(int_field(payload, "cardGachaId"))
        count = int_field(payload, "cardCount")
        use_type = int_field(payload, "useType")
        cost = next((c for c in (draw or {}).get("costs", []) if c["cardCount"] == count and
                     (c.get("isFree", False) if use_type == FREE else use_type == JEWEL and c.get("useJewel", 0) > 0)),
                    None)
        if cost is None:
            raise RequestError(NO_SUCH_DRAW, "cardGachaId", "no such draw or entry")
        with self._players.transaction(user_id) as db:
            plays = self._plays(db, user_id, draw, cost)
            entry = self._entry(draw, cost, plays)
            if use_type == FREE and entry["isDailyPlayLimitOver"]:
                raise RequestError(PLAY_LIMIT_OVER, "cardGachaId", "the free play is used up")
            price = 0 if use_type == FREE else entry.get("stepupUseJewel") or entry["useJewel"]
            (jewel,) = db.execute("SELECT jewel FROM profile WHERE user_id = ?", (user_id,)).fetchone()
            if jewel < price:
                raise RequestError(JEWEL_SHORT, "jewel", "the account holds fewer jewels than the play")
            db.execute("UPDATE profile SET jewel = jewel - ? WHERE user_id = ?", (price, user_id))
            (owned,) = db.execute("SELECT COUNT(*) FROM card WHERE user_id = ?", (user_id,)).fetchone()
            row = db.execute("SELECT refill FROM card_box WHERE user_id = ?", (user_id,)).fetchone()
            room = self._box["maxValue_UserCard"] + (row[0] if row else 0) - owned
            cards = []
            for i in range(count):
                card = draw["pool"][(plays * count + i) % len(draw["pool"])]
                if i < room:
                    user_card = db.execute("INSERT INTO card (user_id, card_mst_id) VALUES (?, ?)",
                                           (user_id, card)).lastrowid
                    cards.append({"userCardId": user_card, "cardMstId": card, "level": 1, "newFlag": False})
                else:
                    cards.append({"userCardId": 0, "cardMstId": card, "level": 1, "presentBoxFlag": True})
            db.execute("INSERT INTO draw_count VALUES (?, ?, 1) ON CONFLICT (user_id, gacha_id) "
                       "DO UPDATE SET plays = plays + 1", (user_id, _play_key(draw, cost)))
            played = self._listed(db, user_id, draw, [cost])
        return {"playCardGacha": {"resultCardList": cards, "cardGachaList": played, "medal": 0,
                                  "isUseTicket": False, "ticketItemId": 0, "totalPlay": plays + 1}}

    def limit_tickets(self, container, request):
        self._api.user(container, request)
        return {"getLimitDateItemList": {"myTicketList": []}}


def register(router, commands, context):
    served = CardDraws(context.player_api, catalogue(CONTENT_ROOT))
    serve_paths(context, ((OPEN_LIST, served.open_list), (PLAY, served.play), (LIMIT_TICKETS, served.limit_tickets)))
