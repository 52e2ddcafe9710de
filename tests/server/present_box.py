"""The present box: the rewards of the reward master (the star totals', the score-attack week's tiers, the
tower's steps and points, the macaron missions', the mini event's tiers) wait in it on the server until
the player receives them, each for PRESENT_DAYS; received ones move to its history. The first clear's
item and the play's gold go straight to the account, as the result shows them earned.

Paths:
  /api/present/get_present_data          payload {"filterType": 0 all, 1 all but cards, 2 cards;
                                          "sortType": 0 newest first, 1 oldest first, 2 nearest limit first}
                                         -> {"getPresentData": {"receipt": [...], "recieptAllCount"}}
  /api/present/get_present_history_data  payload as above (the filter only) -> the presents received, newest
                                         first
  /api/present/receive_present_data      payload {"presentDataIdList", "presentCardDataIdList", "executeTime"}
      Each named present the account holds and whose limit has not passed is received: what it gives goes
      to the account (progress.grant) and it moves to the history. An id the account received before is
      listed in "receivedId" (the client's data is then out of step: it logs out); every other id (another
      account's, an expired one) in "errorId". Neither changes anything, so that a receipt sent twice
      gives once.

A present's kind is the item category of what it gives; a member is MEMBER_PRESENT, a card CARD_PRESENT."""

import time

import progress
from players import REQUEST_VALIDATION_ERROR, RequestError, int_field, payload_of, serve_paths
from rules import master_rows

PRESENT_DAYS = 30  # how long a present waits to be received
DAY_SECONDS = 86400
CARD_PRESENT, MEMBER_PRESENT = 101, 213
ALL, NOT_CARDS, CARDS = 0, 1, 2
NEWEST, OLDEST, NEAREST_LIMIT = 0, 1, 2
_ORDER = {NEWEST: "created DESC, present_id DESC", OLDEST: "created, present_id",
          NEAREST_LIMIT: "limit_time, present_id"}
_FILTER = {ALL: "", NOT_CARDS: " AND present_type <> %d" % CARD_PRESENT, CARDS: " AND present_type = %d" % CARD_PRESENT}


def send(db, user_id, lines, categories, comment, now):
    """Puts the reward lines ({"itemMstId", "memberMstId", "cardMstId", "num"}) in the account's box, one
    present each thing they give. categories: {item id: item category}."""
    for line in lines:
        gives = [(line["itemMstId"], categories.get(line["itemMstId"]), line["num"]),
                 (line["memberMstId"], MEMBER_PRESENT, 1), (line["cardMstId"], CARD_PRESENT, line["num"])]
        for object_id, kind, num in gives:
            if object_id:
                db.execute("INSERT INTO present (user_id, object_id, present_type, num, comment, created, "
                           "limit_time, received) VALUES (?, ?, ?, ?, ?, ?, ?, NULL)",
                           (user_id, object_id, kind, num, comment, now, now + PRESENT_DAYS * DAY_SECONDS))


def waiting(db, user_id, now, filter_type=ALL, sort_type=NEWEST):
    keys = ("presentDataId", "objectId", "presentType", "num", "comment", "createdTime", "limitTime")
    return [dict(zip(keys, row)) for row in db.execute(
        "SELECT present_id, object_id, present_type, num, comment, created, limit_time FROM present "
        "WHERE user_id = ? AND received IS NULL AND limit_time >= ?" + _FILTER[filter_type] +
        " ORDER BY " + _ORDER[sort_type], (user_id, now))]


def waiting_count(db, user_id, now):
    return db.execute("SELECT COUNT(*) FROM present WHERE user_id = ? AND received IS NULL AND limit_time >= ?",
                      (user_id, now)).fetchone()[0]


def history(db, user_id, filter_type=ALL):
    keys = ("presentDataId", "receivedItemDataId", "presentType", "num", "comment", "receivedTime")
    return [dict(zip(keys, row)) for row in db.execute(
        "SELECT present_id, object_id, present_type, num, comment, received FROM present "
        "WHERE user_id = ? AND received IS NOT NULL" + _FILTER[filter_type] + " ORDER BY received DESC, "
        "present_id DESC", (user_id,))]


def received_before(db, user_id, present_id):
    return db.execute("SELECT 1 FROM present WHERE present_id = ? AND user_id = ? AND received IS NOT NULL",
                      (present_id, user_id)).fetchone() is not None


def receive(db, user_id, present_id, categories, now):
    """The present received, as {"objectId", "presentType", "num"}, or None when the account holds no such
    present to receive."""
    row = db.execute("SELECT object_id, present_type, num FROM present WHERE present_id = ? AND user_id = ? AND "
                     "received IS NULL AND limit_time >= ?", (present_id, user_id, now)).fetchone()
    if row is None:
        return None
    object_id, kind, num = row
    line = {"itemMstId": 0, "memberMstId": 0, "cardMstId": 0, "num": num}
    line[{MEMBER_PRESENT: "memberMstId", CARD_PRESENT: "cardMstId"}.get(kind, "itemMstId")] = object_id
    progress.grant(db, user_id, [line], categories)
    db.execute("UPDATE present SET received = ? WHERE present_id = ?", (now, present_id))
    return {"objectId": object_id, "presentType": kind, "num": num}


def _choice(payload, name, choices):
    value = int_field(payload, name)
    if value not in choices:
        raise RequestError(REQUEST_VALIDATION_ERROR, name, "%s %d is none of the choices" % (name, value))
    return value


def _ids(payload, name):
    ids = payload.get(name) if isinstance(payload, dict) else None
    if not isinstance(ids, list) or not all(isinstance(i, int) and not isinstance(i, bool) for i in ids):
        raise RequestError(REQUEST_VALIDATION_ERROR, name, "%s must list present ids" % name)
    return ids


class PresentBox:
    def __init__(self, api, master, clock=time.time):
        self._api = api
        self._players = api.players
        self._master = master
        self._clock = clock
        self._names = {row["personalMstId"]: row["personalName"] for row in master.rows("PersonalMst")}

    def present_data(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        filter_type, sort_type = _choice(payload, "filterType", _FILTER), _choice(payload, "sortType", _ORDER)
        with self._players.transaction(user_id) as db:
            receipt = waiting(db, user_id, int(self._clock()), filter_type, sort_type)
        return {"getPresentData": {"receipt": receipt, "recieptAllCount": len(receipt)}}

    def history_data(self, container, request):
        user_id = self._api.user(container, request)
        filter_type = _choice(payload_of(container), "filterType", _FILTER)
        with self._players.transaction(user_id) as db:
            return {"getPresentHistoryData": {"history": history(db, user_id, filter_type)}}

    def _received_record(self, present):
        if present["presentType"] == MEMBER_PRESENT:
            name = self._names.get(self._master.members[present["objectId"]]["personalMstId"], "")
        elif present["presentType"] == CARD_PRESENT:
            name = ""
        else:
            name = self._master.items[present["objectId"]]["itemName"]
        return {"itemId": present["objectId"], "itemName": name, "itemCategory": present["presentType"],
                "itemNum": present["num"], "memberSkillMaxFlag": False}

    def receive_data(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        named = _ids(payload, "presentDataIdList") + _ids(payload, "presentCardDataIdList")
        now = int(self._clock())
        taken_before, refused, results, members = [], [], [], []
        with self._players.transaction(user_id) as db:
            for present_id in named:
                present = receive(db, user_id, present_id, self._master.categories, now)
                if present is None:
                    (taken_before if received_before(db, user_id, present_id) else refused).append(present_id)
                    continue
                results.append(self._received_record(present))
                if present["presentType"] == MEMBER_PRESENT:
                    members.append({"mode": "add", "memberId": present["objectId"],
                                    "memberName": results[-1]["itemName"], "level": 1,
                                    "expInfo": {"beforeExp": 0, "beforeBaseExp": 0, "afterExp": 0,
                                                "afterBaseExp": 0}})
        return {"receivePresentData": {"result": results, "memberList": members, "errorId": refused,
                                       "receivedId": taken_before, "isSendableHeartFollowUser": False}}


def register(router, commands, context):
    box = PresentBox(context.player_api, master_rows.sample())
    serve_paths(context, (("/api/present/get_present_data", box.present_data),
                          ("/api/present/get_present_history_data", box.history_data),
                          ("/api/present/receive_present_data", box.receive_data)))
