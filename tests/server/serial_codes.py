"""Serial codes: while a serial-code campaign runs, a code typed in the menu gives its reward once per
account, straight to the account (progress.grant).

Paths:
  /api/campaign/receive_serial_code_reward  payload {"code": the sixteen digits as a number, "campaignType"}
      -> {"receiveSerialCodeReward": {"resultCode": 200, "rewardList": [{"itemMstId", "num", "itemName",
         "itemCategory"}]}} for a code of that campaign not yet used by the account; "resultCode" 500 with
         no rewards, and nothing changed, for any other code (unknown, another campaign's, used before)."""

import progress
from players import int_field, payload_of, serve_paths
from rules import master_rows

ACCEPTED, REFUSED = 200, 500
GOLD_ITEM, HEART_ITEM = 101, 201
# code: (campaign type, reward item, number); the basic data's serial-code campaign holds types 1 and 3.
CODES = {1234567890123456: (1, GOLD_ITEM, 1000), 1: (1, HEART_ITEM, 5), 2222333344445555: (3, GOLD_ITEM, 10)}
_USED = ("CREATE TABLE IF NOT EXISTS serial_code_used (user_id INTEGER NOT NULL, code INTEGER NOT NULL, "
         "PRIMARY KEY (user_id, code))")


class SerialCodes:
    def __init__(self, api, master, codes=None):
        self._api = api
        self._players = api.players
        self._master = master
        self._codes = CODES if codes is None else codes

    def receive(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        code, campaign = int_field(payload, "code"), int_field(payload, "campaignType")
        refused = {"receiveSerialCodeReward": {"resultCode": REFUSED, "rewardList": []}}
        known = self._codes.get(code)
        if known is None or known[0] != campaign:
            return refused
        _, item, num = known
        with self._players.transaction(user_id) as db:
            db.execute(_USED)
            if db.execute("SELECT 1 FROM serial_code_used WHERE user_id = ? AND code = ?",
                          (user_id, code)).fetchone():
                return refused
            db.execute("INSERT INTO serial_code_used VALUES (?, ?)", (user_id, code))
            progress.grant(db, user_id, [{"itemMstId": item, "memberMstId": 0, "cardMstId": 0, "num": num}],
                           self._master.categories)
        row = self._master.items[item]
        return {"receiveSerialCodeReward": {"resultCode": ACCEPTED, "rewardList": [
            {"itemMstId": item, "num": num, "itemName": row["itemName"], "itemCategory": row["itemCategory"]}]}}


def register(router, commands, context):
    codes = SerialCodes(context.player_api, master_rows.sample())
    serve_paths(context, (("/api/campaign/receive_serial_code_reward", codes.receive),))
