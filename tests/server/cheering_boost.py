"""The cheering boosts, answered from the player store (players.py): the account's own boost, switched on with
a boost ticket (the item of category 8) or that ticket's jewel price, the boosts of the sample players
(friends.py) and of the official accounts that a test has set cheering, and the total that counts.

  /api/cheering_boost/select_cheering_boost
      -> {"selectCheeringBoost": {"myBoost": {"boostTime", "boostValue"}, "friendBoost": [boost],
          "ticketNum", "twitterErrorCode", "twitterMaintenance", "formalBoost": [{"boostValue", "boostTime",
          "isTwitterFollowed"}]}}
      Only the boosts still running are listed, in the order they were set.
  /api/cheering_boost/use_cheering_boost   payload {"clientVersion", "executeTime", ...}
      -> {"useCheeringBoost": {"result": true, "boostTime"}}
      Spends one ticket when the account holds one, else the ticket's jewel price, and runs the own boost
      "followerBoost_Validity" seconds past its current end (or now, once ended). Too few jewels is refused
      with JEWEL_SHORT (4004), a master without the ticket item or the row with REQUEST_VALIDATION_ERROR (12).
  /api/cheering_boost/add_cheering_boost   -> {"addCheeringBoost": {"result": true, "boostTime"}}
      Runs the own boost "followerBoost_extensionTime" seconds longer, once per use; without a running boost,
      or a second time for the same use, refused with REQUEST_ALREADY_DONE (160001).
  /api/cheering_boost/select_cheering_boost_count  -> {"selectCheeringBoostCount": {"totalBoost"}}
      The percentages of every running boost that counts: the own ("followerBoost_UserValue"), the players'
      and the followed official accounts'. Nobody cheers a new account: its total is 0.

  A player's boost: {"userId", "boostTime", "userName", "star", "supportId", "memberLevel", "title",
                     "boostValue", "isFormal": false}, the player's data from the sample graph.

Commands (see server.py for the protocol):
  {"cmd": "cheering_boost_set", "twitterMaintenance": 1, "twitterErrorCode": 401,
   "friendBoost": [{"userId": 200001, "boostValue": 5, "seconds": 3600}],
   "formalBoost": [{"boostValue": 20, "seconds": 7200, "isTwitterFollowed": 1}]}
      What every account's list reports from now on; a key left out keeps its value, seconds count from the
      command. The defaults: no maintenance, a working link (200), nobody cheering.
  {"cmd": "cheering_boost_refuse", "path": "/api/cheering_boost/use_cheering_boost", "code": 4004}
      The next request to that path is refused with the code and changes nothing.
  {"cmd": "cheering_boost_tickets", "userId": 100001, "tickets": 1}
      The account holds that many boost tickets (a new account holds none).
  {"cmd": "cheering_boost_clear"}   the defaults again, and no refusal waiting
A path a test has scripted is answered from the script instead (api.py).
"""

import threading
import time

import friends
import progress
from players import REQUEST_ALREADY_DONE, REQUEST_VALIDATION_ERROR, RequestError, serve_paths
from rules import master_rows

SELECT = "/api/cheering_boost/select_cheering_boost"
USE = "/api/cheering_boost/use_cheering_boost"
ADD = "/api/cheering_boost/add_cheering_boost"
COUNT = "/api/cheering_boost/select_cheering_boost_count"
TICKET_CATEGORY = 8
LINK_WORKS = 200
BOOST_END_LIST = "cheering_boost_end"  # the own boost's end, one value
EXTENDED_LIST = "cheering_boost_extended"  # the end of the use that was extended, one value


class CheeringBoostSettings:
    """What the test has set for every account's list, and the refusals it has queued."""

    def __init__(self):
        self._lock = threading.Lock()
        self.clear()

    def clear(self):
        with self._lock:
            self.maintenance = 0
            self.error_code = LINK_WORKS
            self.friend_boosts = []  # [(userId, boostValue, end)]
            self.formal_boosts = []  # [(boostValue, end, isTwitterFollowed)]
            self._refusals = {}

    def set(self, command, now):
        with self._lock:
            self.maintenance = int(command.get("twitterMaintenance", self.maintenance))
            self.error_code = int(command.get("twitterErrorCode", self.error_code))
            if "friendBoost" in command:
                for boost in command["friendBoost"]:
                    if int(boost["userId"]) not in friends.SAMPLE_PLAYERS:
                        raise ValueError("user %s is no sample player" % boost["userId"])
                self.friend_boosts = [(int(b["userId"]), int(b["boostValue"]), now + int(b["seconds"]))
                                      for b in command["friendBoost"]]
            if "formalBoost" in command:
                self.formal_boosts = [(int(b["boostValue"]), now + int(b["seconds"]), int(b["isTwitterFollowed"]))
                                      for b in command["formalBoost"]]

    def refuse(self, path, code):
        if path not in (SELECT, USE, ADD, COUNT):
            raise ValueError("%s is no cheering boost path" % path)
        with self._lock:
            self._refusals[path] = int(code)

    def take_refusal(self, path):
        with self._lock:
            code = self._refusals.pop(path, None)
        if code is not None:
            raise RequestError(code, "", "refused by the test")


class CheeringBoost:
    def __init__(self, api, master, settings=None, clock=time.time):
        self._api = api
        self._players = api.players
        self._master = master
        self._clock = clock
        self.settings = settings or CheeringBoostSettings()

    def _config(self, name):
        row = next((row for row in self._master.rows("BrevantConfigMst") if row["configName"] == name), None)
        if row is None:
            raise RequestError(REQUEST_VALIDATION_ERROR, name, "the master holds no %s" % name)
        return int(str(row["configData"]).strip())

    def _ticket(self):
        ticket = next((row for row in self._master.rows("ItemMst") if row["itemCategory"] == TICKET_CATEGORY), None)
        if ticket is None:
            raise RequestError(REQUEST_VALIDATION_ERROR, "itemMstId", "the master holds no boost ticket")
        return ticket

    @staticmethod
    def _one(db, user_id, name):
        row = db.execute("SELECT value FROM listed WHERE user_id = ? AND list = ?", (user_id, name)).fetchone()
        return row[0] if row else 0

    @staticmethod
    def _put(db, user_id, name, value):
        db.execute("DELETE FROM listed WHERE user_id = ? AND list = ?", (user_id, name))
        db.execute("INSERT INTO listed VALUES (?, ?, ?)", (user_id, name, value))

    def _own_end(self, user_id):
        with self._players.transaction(user_id) as db:
            return self._one(db, user_id, BOOST_END_LIST)

    def _tickets(self, db, user_id):
        row = db.execute("SELECT SUM(num) FROM item WHERE user_id = ? AND category = ?",
                         (user_id, TICKET_CATEGORY)).fetchone()
        return row[0] or 0

    def _running_friends(self, now):
        return [(user_id, value, end) for user_id, value, end in self.settings.friend_boosts if end > now]

    def _running_formals(self, now):
        return [(value, end, followed) for value, end, followed in self.settings.formal_boosts if end > now]

    def set_tickets(self, user_id, tickets):
        ticket = self._ticket()
        with self._players.transaction(user_id) as db:
            db.execute("DELETE FROM item WHERE user_id = ? AND category = ?", (user_id, TICKET_CATEGORY))
            db.execute("INSERT INTO item VALUES (?, ?, ?, ?)", (user_id, ticket["itemMstId"], TICKET_CATEGORY, tickets))

    def select(self, container, request):
        user_id = self._api.user(container, request)
        self.settings.take_refusal(SELECT)
        now = int(self._clock())
        with self._players.transaction(user_id) as db:
            end = self._one(db, user_id, BOOST_END_LIST)
            tickets = self._tickets(db, user_id)
        return {"selectCheeringBoost": {
            "myBoost": {"boostTime": end, "boostValue": self._config("followerBoost_UserValue")},
            "friendBoost": [_player_boost(user, value, end) for user, value, end in self._running_friends(now)],
            "ticketNum": tickets, "twitterErrorCode": self.settings.error_code,
            "twitterMaintenance": self.settings.maintenance,
            "formalBoost": [{"boostValue": value, "boostTime": end, "isTwitterFollowed": followed}
                            for value, end, followed in self._running_formals(now)]}}

    def use(self, container, request):
        user_id = self._api.user(container, request)
        self.settings.take_refusal(USE)
        ticket = self._ticket()
        validity = self._config("followerBoost_Validity")
        now = int(self._clock())
        with self._players.transaction(user_id) as db:
            if self._tickets(db, user_id) > 0:
                held = db.execute("SELECT item_id FROM item WHERE user_id = ? AND category = ? AND num > 0 "
                                  "ORDER BY item_id", (user_id, TICKET_CATEGORY)).fetchone()[0]
                progress.take_items(db, user_id, [held])
            else:
                self._players.spend(user_id, jewel=ticket["jewel"])
            end = max(now, self._one(db, user_id, BOOST_END_LIST)) + validity
            self._put(db, user_id, BOOST_END_LIST, end)
        return {"useCheeringBoost": {"result": True, "boostTime": end}}

    def add(self, container, request):
        user_id = self._api.user(container, request)
        self.settings.take_refusal(ADD)
        extension = self._config("followerBoost_extensionTime")
        now = int(self._clock())
        with self._players.transaction(user_id) as db:
            end = self._one(db, user_id, BOOST_END_LIST)
            if end <= now or self._one(db, user_id, EXTENDED_LIST) == end:
                raise RequestError(REQUEST_ALREADY_DONE, "", "no use of the boost is left to extend")
            end += extension
            self._put(db, user_id, BOOST_END_LIST, end)
            self._put(db, user_id, EXTENDED_LIST, end)
        return {"addCheeringBoost": {"result": True, "boostTime": end}}

    def count(self, container, request):
        user_id = self._api.user(container, request)
        self.settings.take_refusal(COUNT)
        now = int(self._clock())
        own = self._config("followerBoost_UserValue") if self._own_end(user_id) > now else 0
        players = sum(value for _, value, _ in self._running_friends(now))
        official = sum(value for value, _, followed in self._running_formals(now) if followed)
        return {"selectCheeringBoostCount": {"totalBoost": own + players + official}}


def _player_boost(user_id, value, end):
    name, star, member, level, title = friends.SAMPLE_PLAYERS[user_id][:5]
    return {"userId": user_id, "boostTime": end, "userName": name, "star": star, "supportId": member,
            "memberLevel": level, "title": title, "boostValue": value, "isFormal": False}


def register(router, commands, context):
    boost = CheeringBoost(context.player_api, master_rows.sample())
    serve_paths(context, ((SELECT, boost.select), (USE, boost.use), (ADD, boost.add), (COUNT, boost.count)))
    commands["cheering_boost_set"] = lambda command: boost.settings.set(command, int(time.time())) or {}
    commands["cheering_boost_refuse"] = lambda command: boost.settings.refuse(
        command["path"], command["code"]) or {}
    commands["cheering_boost_tickets"] = lambda command: boost.set_tickets(
        int(command["userId"]), int(command["tickets"])) or {}
    commands["cheering_boost_clear"] = lambda command: boost.settings.clear() or {}
