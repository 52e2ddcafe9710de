"""The event rankings, answered from the player store: every stored account that played the event, with the
requesting player always listed.

  /api/event/event_ranking        payload {"eventId", "periodPart": 0 the whole event, 1 to 3 a period part}
      (served by plays.py, which checks the event) -> {"eventRanking": {"currentPeriod", "userList":
      {"friend": [... "scoreDetail": the three parts' scores, "totalRank"], "total": [... "rank"]}}}
      The macaron event's run is cut into PERIOD_PARTS parts of equal length; currentPeriod is the part
      running now (0 before the start, the last one after the end). A macaron play's macarons count toward
      the whole event and the part it ended in. "total" lists the accounts highest first (equal scores by
      user id), ranked from 1; "friend" holds the player, as the store keeps no follows, with its overall
      rank, -1 when its part has no score.
  /api/event/event_tower_ranking  payload {"eventId"} -> {"eventTowerRanking": {"userList": [...
      "scoreDetail": [points, plays, full clears]]}}: in user-id order, which the client sorts by score;
      full clears are the tower missions whose three steps are cleared. Another event than the tower
      running is refused with EVENT_NOT_HOLDING_PUZZLE_RESULT (52007).

Names go out as the players typed them, tags included. A path a test has scripted is answered from the
script instead (api.py): a logical error, another answer; every request is counted by "api_requests"."""

import time

import event_rules  # which counts the macaron plays' parts here: its names are read when a request comes
import plays
import progress
from players import CONTENT_ROOT, RequestError, int_field, payload_of, serve_paths

PERIOD_PARTS = 3
NOT_RANKED = -1
FULL_CLEAR_STEP = 3
SCHEMA = """CREATE TABLE IF NOT EXISTS event_period_points (user_id INTEGER NOT NULL, event_id INTEGER NOT NULL,
                                                  period INTEGER NOT NULL, points INTEGER NOT NULL,
                                                  PRIMARY KEY (user_id, event_id, period))"""


def period_part(start, end, now):
    """The period part running at now in the run from start to end: 0 before it, 1 to PERIOD_PARTS."""
    if now < start:
        return 0
    if now > end:
        return PERIOD_PARTS
    return (now - start) * PERIOD_PARTS // (end - start + 1) + 1


def add_period_points(db, user_id, event_id, period, points):
    """Adds a play's points to its period part; nothing outside the parts."""
    if not 1 <= period <= PERIOD_PARTS:
        return
    db.execute(SCHEMA)
    db.execute("INSERT INTO event_period_points VALUES (?, ?, ?, ?) ON CONFLICT (user_id, event_id, period) "
               "DO UPDATE SET points = points + excluded.points", (user_id, event_id, period, points))


def _period_scores(db, event_id, period):
    """{user id: score} of the accounts that scored in the part, period 0 being the whole event."""
    if period == 0:
        return dict(db.execute("SELECT user_id, points FROM event_points WHERE event_id = ?", (event_id,)))
    db.execute(SCHEMA)
    return dict(db.execute("SELECT user_id, points FROM event_period_points WHERE event_id = ? AND period = ?",
                           (event_id, period)))


def _entry(db, user_id, own_id, score, now):
    """The fields both rankings give every account: its name, stars, lent member and score."""
    name = db.execute("SELECT name FROM profile WHERE user_id = ?", (user_id,)).fetchone()
    helper = (db.execute("SELECT member_id FROM helper WHERE user_id = ?", (user_id,)).fetchone()
              or db.execute("SELECT MIN(member_id) FROM member WHERE user_id = ?", (user_id,)).fetchone())
    member = helper[0] or 0
    return {"userId": user_id, "name": name[0] if name else "", "lastLoginTime": now,
            "star": progress.stars(db, user_id), "supportDataId": member,
            "memberLevel": progress.member(db, user_id, member)[0], "skillPassiveLevel": 1, "titleId": 0,
            "totalScore": score, "isOwn": int(user_id == own_id)}


def macaron_ranking(db, user_id, event_id, period, window, now):
    """The ranking of a period part of the macaron event that runs in window (start, end)."""
    scores = _period_scores(db, event_id, period)
    listed = dict(scores)
    listed.setdefault(user_id, 0)
    order = sorted(listed, key=lambda uid: (-listed[uid], uid))
    total = [dict(_entry(db, uid, user_id, listed[uid], now), rank=place) for place, uid in enumerate(order, 1)]
    own_rank = order.index(user_id) + 1 if user_id in scores else NOT_RANKED
    detail = [_period_scores(db, event_id, part).get(user_id, 0) for part in range(1, PERIOD_PARTS + 1)]
    friend = dict(_entry(db, user_id, user_id, listed[user_id], now), scoreDetail=detail, totalRank=own_rank)
    return {"currentPeriod": period_part(window[0], window[1], now),
            "userList": {"friend": [friend], "total": total}}


def tower_ranking(db, user_id, event_id, now):
    """Every account that played the tower event, and the player, in user-id order."""
    scores = {uid: (points, plays) for uid, points, plays in
              db.execute("SELECT user_id, points, plays FROM event_points WHERE event_id = ?", (event_id,))}
    scores.setdefault(user_id, (0, 0))
    users = []
    for uid in sorted(scores):
        points, plays = scores[uid]
        clears = sum(1 for _, step in progress.tower_missions(db, uid, event_id).values() if step >= FULL_CLEAR_STEP)
        users.append(dict(_entry(db, uid, user_id, points, now), scoreDetail=[points, plays, clears]))
    return {"userList": users}


class EventRankings:
    def __init__(self, api, tower_event, clock=time.time):
        self._api = api
        self._players = api.players
        self._tower_event = tower_event
        self._clock = clock

    def tower(self, container, request):
        user_id = self._api.user(container, request)
        if int_field(payload_of(container), "eventId") != self._tower_event:
            raise RequestError(event_rules.EVENT_NOT_HOLDING_PUZZLE_RESULT, "eventId", "that tower event is not held")
        with self._players.transaction(user_id) as db:
            ranking = tower_ranking(db, user_id, self._tower_event, int(self._clock()))
        return {"eventTowerRanking": ranking}


def register(router, commands, context):
    rankings = EventRankings(context.player_api, plays.mode_stages(CONTENT_ROOT)["eventIds"]["tower"])
    serve_paths(context, (("/api/event/event_tower_ranking", rankings.tower),))
