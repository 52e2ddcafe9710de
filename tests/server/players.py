"""Each account's player data, kept by the local server in one SQLite file (players.sqlite3 in the
server's temporary folder), one set of rows per account. An account's rows are made at its first request
from the sample player that the content builder makes from content/player/ (tools/contentbuild/player.py):
the tutorial before its start, the three starting members in the first team, the gold of the first draw
and full hearts. A request is tied to its account by the session its login opened (the container's session id, or for
the empty request, which sends no container, the login's session cookie), never by the user id it
names; a request without such a session is refused with USER_NOT_FOUND (14), and one whose payload is
missing a value with REQUEST_VALIDATION_ERROR (12). A path a test has scripted is answered from the
script instead (api.py).

Paths answered from the player data:
  /api/tutorial/get_user_tutorial_data      -> {"getUserTutorialData": {"process", "isClear", "isStageClear"}}
  /api/tutorial/update_user_tutorial_data   payload {"process": int, "isClear": 0 or 1}
                                            -> {"updateUserTutorialData": true}
  /api/gacha/play_gacha                     payload {"gachaId": 99999, ...}
                                            -> {"playGacha": {"mode": "new", "memberId", "level": 1, ...}}
      The tutorial's first draw, the only draw the player data answers: it takes its price off the gold
      and adds the first member of the first-draw pool (content/master/game.json "firstDraw") the account
      does not own yet. Another draw is refused with NO_SUCH_DRAW (4001), too little gold with
      GOLD_SHORT (4002), an account that owns the whole pool with POOL_OWNED (4003).

Commands (see server.py for the protocol):
  {"cmd": "player_get", "userId": 100001} -> {"player": {"tutorial", "gold", "hearts", "members", "teams"}}
      An account's data as stored (made from the sample when it has none yet).
  {"cmd": "player_set_tutorial", "userId": 100001, "process": 5, "isClear": false, "isStageClear": false}
  {"cmd": "player_clear"}    forgets every account's data
  {"cmd": "player_sample_tutorial", "process": 6, "isClear": true, "isStageClear": true}
      The tutorial of the accounts made from now on; the accounts made before keep theirs.
"""

import json
import os
import sqlite3
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from contentbuild import player as sample_player  # noqa: E402

CONTENT_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
GET_TUTORIAL = "/api/tutorial/get_user_tutorial_data"
UPDATE_TUTORIAL = "/api/tutorial/update_user_tutorial_data"
PLAY_GACHA = "/api/gacha/play_gacha"
TUTORIAL_DRAW = 99999
TUTORIAL_DRAW_PRICE = 30000

REQUEST_VALIDATION_ERROR = 12
USER_NOT_FOUND = 14
NO_SUCH_DRAW = 4001
GOLD_SHORT = 4002
POOL_OWNED = 4003
SESSION_COOKIE = "PHPSESSID"

SCHEMA = """
CREATE TABLE IF NOT EXISTS account (user_id INTEGER PRIMARY KEY, gold INTEGER NOT NULL,
                                    hearts INTEGER NOT NULL, hearts_max INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tutorial (user_id INTEGER PRIMARY KEY REFERENCES account(user_id),
                                     process INTEGER NOT NULL, is_clear INTEGER NOT NULL,
                                     is_stage_clear INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS member (user_id INTEGER NOT NULL REFERENCES account(user_id),
                                   member_id INTEGER NOT NULL, PRIMARY KEY (user_id, member_id));
CREATE TABLE IF NOT EXISTS team_slot (user_id INTEGER NOT NULL REFERENCES account(user_id),
                                      team INTEGER NOT NULL, slot INTEGER NOT NULL, member_id INTEGER NOT NULL,
                                      PRIMARY KEY (user_id, team, slot));
"""


class RequestError(Exception):
    def __init__(self, code, field, reason):
        super().__init__(reason)
        self.entry = {"domain": "player", "code": code, "field": field, "reason": reason}


class Players:
    def __init__(self, path, sample):
        self._lock = threading.Lock()
        self._sample = sample
        self._db = sqlite3.connect(path, check_same_thread=False)
        self._db.executescript(SCHEMA)

    def _ensure(self, user_id):
        if self._db.execute("SELECT 1 FROM account WHERE user_id = ?", (user_id,)).fetchone():
            return
        s = self._sample
        with self._db:
            self._db.execute("INSERT INTO account VALUES (?, ?, ?, ?)",
                             (user_id, s["gold"], s["hearts"]["count"], s["hearts"]["max"]))
            t = s["tutorial"]
            self._db.execute("INSERT INTO tutorial VALUES (?, ?, ?, ?)",
                             (user_id, t["process"], int(t["isClear"]), int(t["isStageClear"])))
            self._db.executemany("INSERT INTO member VALUES (?, ?)", [(user_id, m) for m in s["members"]])
            self._db.executemany("INSERT INTO team_slot VALUES (?, ?, ?, ?)",
                                 [(user_id, team["team"], slot, member) for team in s["teams"]
                                  for slot, member in enumerate(team["members"])])

    def set_sample_tutorial(self, process, is_clear, is_stage_clear):
        if process not in sample_player.TUTORIAL_STEPS:
            raise ValueError("tutorial process %d is no tutorial step" % process)
        with self._lock:
            self._sample = dict(self._sample, tutorial={"process": process, "isClear": is_clear,
                                                        "isStageClear": is_stage_clear})

    def tutorial(self, user_id):
        with self._lock:
            self._ensure(user_id)
            process, is_clear, is_stage_clear = self._db.execute(
                "SELECT process, is_clear, is_stage_clear FROM tutorial WHERE user_id = ?", (user_id,)).fetchone()
        return {"process": process, "isClear": bool(is_clear), "isStageClear": bool(is_stage_clear)}

    def set_tutorial(self, user_id, process, is_clear, is_stage_clear=None):
        with self._lock:
            self._ensure(user_id)
            with self._db:
                if is_stage_clear is None:
                    self._db.execute("UPDATE tutorial SET process = ?, is_clear = ? WHERE user_id = ?",
                                     (process, int(is_clear), user_id))
                else:
                    self._db.execute("UPDATE tutorial SET process = ?, is_clear = ?, is_stage_clear = ? "
                                     "WHERE user_id = ?", (process, int(is_clear), int(is_stage_clear), user_id))

    def player(self, user_id):
        tutorial = self.tutorial(user_id)
        with self._lock:
            gold, hearts, hearts_max = self._db.execute(
                "SELECT gold, hearts, hearts_max FROM account WHERE user_id = ?", (user_id,)).fetchone()
            members = [row[0] for row in self._db.execute(
                "SELECT member_id FROM member WHERE user_id = ? ORDER BY rowid", (user_id,))]
            teams = {}
            for team, member in self._db.execute(
                    "SELECT team, member_id FROM team_slot WHERE user_id = ? ORDER BY team, slot", (user_id,)):
                teams.setdefault(team, []).append(member)
        return {"tutorial": tutorial, "gold": gold, "hearts": {"count": hearts, "max": hearts_max},
                "members": members, "teams": [{"team": t, "members": m} for t, m in sorted(teams.items())]}

    def draw_first(self, user_id, pool, price):
        """The member the first draw gives the account, bought with its gold."""
        with self._lock:
            self._ensure(user_id)
            (gold,) = self._db.execute("SELECT gold FROM account WHERE user_id = ?", (user_id,)).fetchone()
            if gold < price:
                raise RequestError(GOLD_SHORT, "gold", "the account holds less gold than the draw costs")
            owned = {row[0] for row in self._db.execute("SELECT member_id FROM member WHERE user_id = ?",
                                                        (user_id,))}
            drawn = next((member for member in pool if member not in owned), None)
            if drawn is None:
                raise RequestError(POOL_OWNED, "gachaId", "the account owns every member of the draw")
            with self._db:
                self._db.execute("UPDATE account SET gold = gold - ? WHERE user_id = ?", (price, user_id))
                self._db.execute("INSERT INTO member VALUES (?, ?)", (user_id, drawn))
        return drawn

    def clear(self):
        with self._lock, self._db:
            self._db.execute("DELETE FROM team_slot")
            self._db.execute("DELETE FROM member")
            self._db.execute("DELETE FROM tutorial")
            self._db.execute("DELETE FROM account")


def _int_field(payload, name):
    value = payload.get(name) if isinstance(payload, dict) else None
    if not isinstance(value, int) or isinstance(value, bool):
        raise RequestError(REQUEST_VALIDATION_ERROR, name, "%s must be an integer" % name)
    return value


class PlayerApi:
    def __init__(self, players, session_user, first_draw_pool=()):
        self._players = players
        self._session_user = session_user
        self._first_draw_pool = list(first_draw_pool)

    def _user(self, container, request):
        session = container.get("sessionId") if isinstance(container, dict) else None
        user_id = self._session_user(session or _cookie_session(request))
        if user_id is None:
            raise RequestError(USER_NOT_FOUND, "sessionId", "no login opened this session")
        return user_id

    def get_tutorial(self, container, request):
        return {"getUserTutorialData": self._players.tutorial(self._user(container, request))}

    def update_tutorial(self, container, request):
        user_id = self._user(container, request)
        payload = container.get("payload") if isinstance(container, dict) else None
        process = _int_field(payload, "process")
        is_clear = _int_field(payload, "isClear")
        if process not in sample_player.TUTORIAL_STEPS or is_clear not in (0, 1):
            raise RequestError(REQUEST_VALIDATION_ERROR, "payload", "no tutorial progress")
        self._players.set_tutorial(user_id, process, bool(is_clear))
        return {"updateUserTutorialData": True}


    def play_gacha(self, container, request):
        user_id = self._user(container, request)
        payload = container.get("payload") if isinstance(container, dict) else None
        if _int_field(payload, "gachaId") != TUTORIAL_DRAW:
            raise RequestError(NO_SUCH_DRAW, "gachaId", "the player data answers the tutorial's draw alone")
        drawn = self._players.draw_first(user_id, self._first_draw_pool, TUTORIAL_DRAW_PRICE)
        return {"playGacha": {"mode": "new", "memberId": drawn, "level": 1, "substituteId": 0,
                              "expInfo": {"beforeExp": 0, "afterExp": 0, "afterBaseExp": 0}, "totalPlay": 1}}


def first_draw_pool(content_root):
    """The members the tutorial's first draw gives, in the order it gives them."""
    with open(os.path.join(content_root, "master", "game.json"), encoding="utf-8") as source:
        return json.load(source)["firstDraw"]


def _cookie_session(request):
    """The session the login's cookie names; the empty request carries no container to name it."""
    for part in ((request.header("Cookie") if request else None) or "").split(";"):
        name, _, value = part.strip().partition("=")
        if name == SESSION_COOKIE and value:
            return value
    return None


def answering(handler):
    """The api's script for a request: the payload, or the error the request was refused with."""
    def answer(container, request):
        try:
            return {"payload": handler(container, request)}
        except RequestError as error:
            return {"errors": [error.entry]}
    return answer


def register(router, commands, context):
    players = Players(os.path.join(context.temp_dir, "players.sqlite3"), sample_player.load(CONTENT_ROOT))
    served = PlayerApi(players, context.session_user, first_draw_pool(CONTENT_ROOT))
    context.api.serve(GET_TUTORIAL, answering(served.get_tutorial))
    context.api.serve(UPDATE_TUTORIAL, answering(served.update_tutorial))
    context.api.serve(PLAY_GACHA, answering(served.play_gacha))
    commands["player_get"] = lambda command: {"player": players.player(int(command["userId"]))}
    commands["player_set_tutorial"] = lambda command: players.set_tutorial(
        int(command["userId"]), int(command["process"]), bool(command.get("isClear", False)),
        bool(command.get("isStageClear", False))) or {}
    commands["player_clear"] = lambda command: players.clear() or {}
    commands["player_sample_tutorial"] = lambda command: players.set_sample_tutorial(
        int(command["process"]), bool(command.get("isClear", False)),
        bool(command.get("isStageClear", False))) or {}
