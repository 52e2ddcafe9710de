"""What came to the account while it was away, told once at its next home visit (homedata.py): the players
who took its member as their helper with the gold that earned it ("helperThanks"), the jewels of its
subscription pass's tickets ("tundrelPassportList"), its ranks in finished events' rankings
("rankingData") and the leftover draw points exchanged for an item ("exchangeData"). Each waits in the
account's store until a visit tells it, and is gone after; a visit with none waiting tells nothing due.

Commands (see server.py for the protocol):
  {"cmd": "player_sample_home_notices", "userId": 100001, "helperThanks": {"count": 2, "gold": 1500},
   "passes": [{"issuingResult": 1, "amenityLabel": "jewels", "amount": 50}],
   "rankings": [{"eventId": 101, "rank": 12}],
   "exchange": {"itemMstId": 501, "exchangeNum": 3, "pointName": "ガチャポイント"}}
      Adds to what the account's next visit tells: helper thanks add up, passes and rankings are told
      in the order they came, a later exchange replaces one not told yet. Each part may be left out.
      An exchange naming an item the master tables lack is refused; its name is the item's.
"""

import json
import sys

SCHEMA = """CREATE TABLE IF NOT EXISTS home_notice (seq INTEGER PRIMARY KEY AUTOINCREMENT,
                                                  user_id INTEGER NOT NULL, kind TEXT NOT NULL, body TEXT NOT NULL)"""
# A ticket's counts, and its texts; its dates are told only when given, in the wire's date form.
PASS_COUNTS = ("issuingResult", "validDays", "allowNextPurchase", "amount")
PASS_TEXTS = ("amenityLabel", "assetBundleName", "resourceName")
PASS_DATES = ("ticketStartDatetime", "ticketEndDatetime")
NOTHING_EXCHANGED = {"isExchange": False, "itemMstId": 0, "itemName": "", "exchangeNum": 0, "pointName": ""}


def log(text):
    print("home_notices: " + text, file=sys.stderr, flush=True)


def _count(entry, name):
    value = entry.get(name, 0)
    if not isinstance(value, int) or isinstance(value, bool) or value < 0:
        raise ValueError("%s is a count, not %r" % (name, value))
    return value


def _pass(entry):
    ticket = {name: _count(entry, name) for name in PASS_COUNTS}
    ticket.update({name: str(entry.get(name, "")) for name in PASS_TEXTS})
    ticket.update({name: str(entry[name]) for name in PASS_DATES if name in entry})
    return ticket


class HomeNotices:
    def __init__(self, players, master):
        self._players = players
        self._master = master

    def add(self, command):
        user_id = int(command["userId"])
        rows = []
        if "helperThanks" in command:
            thanks = command["helperThanks"]
            rows.append(("helper", {"count": _count(thanks, "count"), "gold": _count(thanks, "gold")}))
        rows += [("pass", _pass(entry)) for entry in command.get("passes", [])]
        rows += [("ranking", {"eventId": _count(entry, "eventId"), "rank": _count(entry, "rank")})
                 for entry in command.get("rankings", [])]
        if "exchange" in command:
            exchange = command["exchange"]
            item = self._master.items.get(_count(exchange, "itemMstId"))
            if item is None:
                raise ValueError("the exchange names item %r, which the master tables lack" % exchange.get("itemMstId"))
            rows.append(("exchange", {"isExchange": True, "itemMstId": item["itemMstId"], "itemName": item["itemName"],
                                      "exchangeNum": _count(exchange, "exchangeNum"),
                                      "pointName": str(exchange.get("pointName", ""))}))
        with self._players.transaction(user_id) as db:
            db.execute(SCHEMA)
            db.executemany("INSERT INTO home_notice (user_id, kind, body) VALUES (?, ?, ?)",
                           [(user_id, kind, json.dumps(body)) for kind, body in rows])
        return {}

    def take(self, db, user_id):
        """The visit's parts of what waited for the account, which is then gone."""
        db.execute(SCHEMA)
        waiting = db.execute("SELECT kind, body FROM home_notice WHERE user_id = ? ORDER BY seq", (user_id,)).fetchall()
        db.execute("DELETE FROM home_notice WHERE user_id = ?", (user_id,))
        told = {"helperThanks": {"count": 0, "gold": 0}, "tundrelPassportList": [], "rankingData": [],
                "exchangeData": dict(NOTHING_EXCHANGED)}
        for kind, body in waiting:
            body = json.loads(body)
            if kind == "helper":
                told["helperThanks"] = {key: told["helperThanks"][key] + body[key] for key in ("count", "gold")}
            elif kind == "pass":
                told["tundrelPassportList"].append(body)
            elif kind == "ranking":
                told["rankingData"].append(body)
            else:
                told["exchangeData"] = body
        if waiting:
            log("account %d told %d notices" % (user_id, len(waiting)))
        return told

    def register(self, commands):
        commands["player_sample_home_notices"] = self.add
