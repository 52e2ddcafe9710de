"""The login bonuses: each running campaign of the master tables (LoginBonusMst between its start and end,
not stopped, in its order) moves on one day at the account's first asking of a server day (a UTC day, as
the game server's day is not told), and its day's reward (LoginBonusRewardMst) goes into the present box.
A campaign past its last day is listed with day 0 on each later day, giving nothing. The per-visit basic
data tells whether one would move on today ("hasLoginBonus", homedata.py).

Paths:
  /api/login_bonus/get_login_bonus   the empty request
      -> {"getLoginBonus": {"loginBonusData": [{"loginBonusMstId", "serialNo"}], "presentData":
          {"presentDataCount"}}}: the campaigns that moved on today, and the presents waiting after them;
      a second asking on the same day lists none

A reward row naming an item, member or card the master tables lack gives nothing and is logged; so is a
campaign without a row for the day reached, which still moves on. A path a test has scripted is answered
from the script instead (api.py)."""

import sys
import time

import present_box
from players import serve_paths
from rules import master_rows

DAY_SECONDS = 86400
SCHEMA = """CREATE TABLE IF NOT EXISTS login_bonus (user_id INTEGER NOT NULL, bonus_id INTEGER NOT NULL,
                                           day INTEGER NOT NULL, serial INTEGER NOT NULL,
                                           PRIMARY KEY (user_id, bonus_id))"""


def log(text):
    print("login_bonus: " + text, file=sys.stderr, flush=True)


class LoginBonus:
    def __init__(self, api, master, clock=time.time):
        self._api = api
        self._players = api.players
        self._master = master
        self._clock = clock

    def _running(self, now):
        return sorted((row for row in self._master.rows("LoginBonusMst")
                       if row["startTime"] <= now <= row["endTime"] and not row["hasStoped"]),
                      key=lambda row: (row["orderNo"], row["loginBonusMstId"]))

    def _states(self, db, user_id):
        db.execute(SCHEMA)
        return {bonus: (day, serial) for bonus, day, serial in
                db.execute("SELECT bonus_id, day, serial FROM login_bonus WHERE user_id = ?", (user_id,))}

    def due(self, db, user_id):
        """Whether a campaign would move on at the account's next asking."""
        now = int(self._clock())
        states = self._states(db, user_id)
        return any(states.get(row["loginBonusMstId"], (None, 0))[0] != now // DAY_SECONDS for row in self._running(now))

    def _given(self, line, bonus_id, day):
        """The day's reward line, None when it names a row the master tables lack."""
        known = ((line["itemMstId"], self._master.items), (line["memberMstId"], self._master.members),
                 (line["cardMstId"], self._master.cards))
        missing = [object_id for object_id, rows in known if object_id and object_id not in rows]
        if missing:
            log("campaign %d day %d names %s, which the master tables lack: left out" % (bonus_id, day, missing))
            return None
        return {key: line[key] for key in ("itemMstId", "memberMstId", "cardMstId", "num")}

    def _advance(self, db, user_id, row, states, now):
        bonus_id, today = row["loginBonusMstId"], now // DAY_SECONDS
        last_day, serial = states.get(bonus_id, (None, 0))
        if last_day == today:
            return None
        reached = serial + 1 if 0 <= serial < row["maxRewardNum"] else 0
        db.execute("INSERT OR REPLACE INTO login_bonus (user_id, bonus_id, day, serial) VALUES (?, ?, ?, ?)",
                   (user_id, bonus_id, today, reached if reached else -1))
        if reached:
            lines = [line for line in self._master.rows("LoginBonusRewardMst")
                     if line["loginBonusMstId"] == bonus_id and line["serialNo"] == reached]
            if not lines:
                log("campaign %d has no reward of day %d" % (bonus_id, reached))
            given = [g for g in (self._given(line, bonus_id, reached) for line in lines) if g]
            present_box.send(db, user_id, given, self._master.categories, row["bonusName"], now)
        return {"loginBonusMstId": bonus_id, "serialNo": reached}

    def get_login_bonus(self, container, request):
        user_id = self._api.user(container, request)
        now = int(self._clock())
        with self._players.transaction(user_id) as db:
            states = self._states(db, user_id)
            records = [r for r in (self._advance(db, user_id, row, states, now) for row in self._running(now)) if r]
            waiting = present_box.waiting_count(db, user_id, now)
        return {"getLoginBonus": {"loginBonusData": records, "presentData": {"presentDataCount": waiting}}}


def register(router, commands, context):
    bonus = LoginBonus(context.player_api, master_rows.sample())
    serve_paths(context, (("/api/login_bonus/get_login_bonus", bonus.get_login_bonus),))
