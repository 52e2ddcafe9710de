"""Each account's player data, kept by the local server in one SQLite file (players.sqlite3 in the server's
temporary folder, or the file its --store names), one set of rows per account. An account's rows are made at its first request from the
sample player that the content builder makes from content/player/ (tools/contentbuild/player.py): the tutorial
before its start, the three starting members in the first team with a card each and a card with a passive
skill worn at each position, the gold of the first draw, a few jewels, full hearts and some boost items. A
request is tied to its account by the session its login opened (the container's session id, or for the empty
request, which sends no container, the login's session cookie), never by the user id it names; a request
without such a session is refused with USER_NOT_FOUND (14), and one whose payload is missing a value with
REQUEST_VALIDATION_ERROR (12). A path a test has scripted is answered from the script instead (api.py).
homedata.py and plays.py answer the loading, home and play paths from the same data.

Paths answered here:
  /api/tutorial/get_user_tutorial_data      -> {"getUserTutorialData": {"process", "isClear", "isStageClear"}}
  /api/tutorial/update_user_tutorial_data   payload {"process": int, "isClear": 0 or 1}
                                            -> {"updateUserTutorialData": true}
  /api/profile/change_name                  payload {"changeName": text} -> {"changeName": true}
      The player's name, 1 to 10 UTF-16 code units not all spaces; another is refused with
      REQUEST_VALIDATION_ERROR.
  /api/twitter/regist_twitter               payload {"twitterId", "accessToken", "accessTokenSecret"}
                                            -> {"registTwitter": true, "twitterErrorCode": 200}
  /api/twitter/cancel_twitter               payload {"twitterId"} -> {"cancelTwitter": true}
  /api/profile/status_change_twitter        payload {"isTwitterOpen": 0 or 1}
                                            -> {"statusChangeTwitter": true}
      The account's social-network link: the registration keeps the linked user id (the token pair is
      checked present, never kept), the release forgets it, the status change keeps whether the link is
      shown to others. A registration without a user id or either token, a release of another user id than
      the linked one, and a status change without a link or with another value are refused with
      REQUEST_VALIDATION_ERROR; a refused request changes nothing. Refusals of a test are scripted.
  /api/gacha/get_gacha_open_list            -> the tutorial's draw (99999, gold) and the draws of
                                               content/player/draws.json with every field but the pool (a
                                               step-up, an event draw with its ticket, a point draw with its
                                               grades among them), with the members of their pools the
                                               account does not own yet, each open from a day ago for 30
                                               days unless it names "startTime"/"endTime"
  /api/gacha/play_gacha                     payload {"gachaId", ...}
                                            -> {"playGacha": {"mode": "new", "memberId", "level": 1,
                                                "totalPlay", ...}}
      The tutorial's first draw (99999) takes its price off the gold and adds the first member of the
      first-draw pool (content/master/game.json "firstDraw") the account does not own yet; a draw of the
      catalogue does the same with its own pool and price in gold ("useCoin") or jewels ("useJewel", or
      "stepupUseJewel" while "stepupFlag" is set), and
      counts the account's plays of it. Another draw is refused with NO_SUCH_DRAW (4001), too little gold
      with GOLD_SHORT (4002), too few jewels with JEWEL_SHORT (4004), an account that owns the whole pool
      with POOL_OWNED (4003); a refused draw changes nothing.
  /api/gacha/play_point_gacha               payload {"gachaId", ...}
                                            -> {"playPointGacha": {"gachaId", "itemInfo": [], "rare": 0,
                                                "afterPoint": 0}}, a sample until the point draws come
  /api/card/refill                          payload {"jewelNum": int, "clientVersion": text}
                                            -> {"refill": {"resultCode": 1, "refillNum"}}
      Buys card box slots: jewelNum is a whole number of steps at the configured price
      ("unitPrice_UserCardRefill" of content/master/game.json), each step "increment_UserCardRefill"
      slots; refillNum is every slot the account has bought, this purchase included. A price that is
      no whole number of steps, or a box that would pass "maxValue_UserCardRefillLimit", is refused with
      REQUEST_VALIDATION_ERROR, too few jewels with JEWEL_SHORT; a refused purchase changes nothing.
  /api/profile/set_favorite_card            payload {"favoriteId": 1 to 3, "cardMstId": int, "isDeleted": 0 or 1}
                                            -> {"setFavoriteCard": {"responseCode": 1,
                                                "favoriteCardList": [{"favoriteId", "cardMstId"}]}}
      Puts a card the account owns into a favourite slot, or with isDeleted 1 empties the slot; the list
      holds the slot as now stored (cardMstId 0 once emptied). The collection book's favoriteCardList
      (homedata.py) lists the filled slots. Another slot, a card not owned or a missing value is refused
      with REQUEST_VALIDATION_ERROR (a card not owned with NOT_OWNED); a refused request changes nothing.

Commands (see server.py for the protocol):
  {"cmd": "player_get", "userId": 100001} -> {"player": {"tutorial", "gold", "hearts", "members", "teams"}}
      An account's data as stored (made from the sample when it has none yet).
  {"cmd": "player_set_tutorial", "userId": 100001, "process": 5, "isClear": false, "isStageClear": false}
  {"cmd": "player_twitter", "userId": 100001} -> {"twitter": {"twitterId", "isPublic"} or null}
      The account's social-network link as stored.
  {"cmd": "player_clear"}    forgets every account's data
  {"cmd": "player_sample_tutorial", "process": 6, "isClear": true, "isStageClear": true}
      The tutorial of the accounts made from now on; the accounts made before keep theirs.
"""

import contextlib
import json
import os
import sqlite3
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from contentbuild import player as sample_player  # noqa: E402
import progress  # noqa: E402

CONTENT_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
GET_TUTORIAL = "/api/tutorial/get_user_tutorial_data"
UPDATE_TUTORIAL = "/api/tutorial/update_user_tutorial_data"
PLAY_GACHA = "/api/gacha/play_gacha"
CHANGE_NAME = "/api/profile/change_name"
CARD_REFILL = "/api/card/refill"
SET_FAVORITE_CARD = "/api/profile/set_favorite_card"
REGIST_TWITTER = "/api/twitter/regist_twitter"
CANCEL_TWITTER = "/api/twitter/cancel_twitter"
STATUS_CHANGE_TWITTER = "/api/profile/status_change_twitter"
FAVORITE_SLOTS = 3
NAME_LENGTH_MAX = 10
GACHA_LIST = "/api/gacha/get_gacha_open_list"
PLAY_POINT_GACHA = "/api/gacha/play_point_gacha"
DAY_SECONDS = 86400
DRAW_OPEN_DAYS = 30
TUTORIAL_DRAW = 99999
TUTORIAL_DRAW_PRICE = 30000
# The tutorial's draw as the list shows it: the game lists it during the tutorial alone.
TUTORIAL_LISTING = {"gachaId": TUTORIAL_DRAW, "sortOrder": 0, "useCoin": TUTORIAL_DRAW_PRICE}

REQUEST_VALIDATION_ERROR = 12
USER_NOT_FOUND = 14
NO_SUCH_DRAW = 4001
GOLD_SHORT = 4002
POOL_OWNED = 4003
JEWEL_SHORT = 4004
HEART_SHORT = 5001
NO_PLAY = 5002
NOT_OWNED = 6001
ITEM_LACK = 51102
REQUEST_ALREADY_DONE = 160001
SESSION_COOKIE = "PHPSESSID"
HEART_SECONDS = 300  # one heart recovers in this time while the hearts are below their maximum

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
CREATE TABLE IF NOT EXISTS profile (user_id INTEGER PRIMARY KEY REFERENCES account(user_id), name TEXT NOT NULL,
                                    jewel INTEGER NOT NULL, created INTEGER NOT NULL,
                                    hearts_from INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS card (user_card_id INTEGER PRIMARY KEY AUTOINCREMENT,
                                 user_id INTEGER NOT NULL REFERENCES account(user_id), card_mst_id INTEGER NOT NULL,
                                 level INTEGER NOT NULL DEFAULT 1, experience INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS medal (user_id INTEGER PRIMARY KEY REFERENCES account(user_id), medal INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS card_deck (user_id INTEGER NOT NULL REFERENCES account(user_id),
                                      team INTEGER NOT NULL, position INTEGER NOT NULL, slot INTEGER NOT NULL,
                                      user_card_id INTEGER NOT NULL REFERENCES card(user_card_id),
                                      PRIMARY KEY (user_id, team, position, slot));
CREATE TABLE IF NOT EXISTS item (user_id INTEGER NOT NULL REFERENCES account(user_id), item_id INTEGER NOT NULL,
                                 category INTEGER NOT NULL, num INTEGER NOT NULL, PRIMARY KEY (user_id, item_id));
CREATE TABLE IF NOT EXISTS listed (user_id INTEGER NOT NULL REFERENCES account(user_id), list TEXT NOT NULL,
                                   value INTEGER NOT NULL, PRIMARY KEY (user_id, list, value));
CREATE TABLE IF NOT EXISTS stage_score (user_id INTEGER NOT NULL REFERENCES account(user_id),
                                        stage_id INTEGER NOT NULL, stage_type INTEGER NOT NULL,
                                        high_score INTEGER NOT NULL, clears INTEGER NOT NULL,
                                        PRIMARY KEY (user_id, stage_id, stage_type));
CREATE TABLE IF NOT EXISTS draw_count (user_id INTEGER NOT NULL REFERENCES account(user_id),
                                       gacha_id INTEGER NOT NULL, plays INTEGER NOT NULL,
                                       PRIMARY KEY (user_id, gacha_id));
CREATE TABLE IF NOT EXISTS team_name (user_id INTEGER NOT NULL REFERENCES account(user_id),
                                      team INTEGER NOT NULL, name TEXT NOT NULL, PRIMARY KEY (user_id, team));
CREATE TABLE IF NOT EXISTS helper (user_id INTEGER PRIMARY KEY REFERENCES account(user_id),
                                   member_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS member_new (user_id INTEGER NOT NULL REFERENCES account(user_id),
                                       member_id INTEGER NOT NULL, PRIMARY KEY (user_id, member_id));
CREATE TABLE IF NOT EXISTS favorite_card (user_id INTEGER NOT NULL REFERENCES account(user_id),
                                          favorite_id INTEGER NOT NULL, card_mst_id INTEGER NOT NULL,
                                          PRIMARY KEY (user_id, favorite_id));
CREATE TABLE IF NOT EXISTS card_box (user_id INTEGER PRIMARY KEY REFERENCES account(user_id),
                                     refill INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS twitter_link (user_id INTEGER PRIMARY KEY REFERENCES account(user_id),
                                         twitter_id TEXT NOT NULL, is_public INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS play (user_id INTEGER PRIMARY KEY REFERENCES account(user_id), mode TEXT NOT NULL,
                                 stage_id INTEGER NOT NULL, stage_type INTEGER NOT NULL, started INTEGER NOT NULL,
                                 encores INTEGER NOT NULL, ended INTEGER NOT NULL);
""" + progress.SCHEMA
TABLES = progress.TABLES + ("twitter_link", "medal", "favorite_card", "card_box", "play", "member_new", "helper", "team_name", "draw_count", "stage_score", "listed", "item",
                            "card_deck", "card", "profile", "team_slot", "member", "tutorial", "account")


class RequestError(Exception):
    def __init__(self, code, field, reason):
        super().__init__(reason)
        self.entry = {"domain": "player", "code": code, "field": field, "reason": reason}


class Players:
    def __init__(self, path, sample, clock=time.time):
        self._clock = clock
        self._lock = threading.RLock()  # a step that spends holds it across its check and its spend
        self._sample = sample
        self._db = sqlite3.connect(path, check_same_thread=False)
        self._db.executescript(SCHEMA)

    def _ensure(self, user_id):
        if self._db.execute("SELECT 1 FROM account WHERE user_id = ?", (user_id,)).fetchone():
            self._settle_hearts(user_id)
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
            now = int(self._clock())
            self._db.execute("INSERT INTO profile VALUES (?, ?, ?, ?, ?)", (user_id, s["name"], s["jewel"], now, now))
            self._add_sample_cards(user_id)
            self._db.executemany("INSERT INTO item VALUES (?, ?, ?, ?)",
                                 [(user_id, i["itemId"], i["itemCategory"], i["itemNum"]) for i in s["items"]])

    def _add_sample_cards(self, user_id):
        """The sample's cards, and its placements of them each on the first of its owned copies not yet placed."""
        copies = {}
        for card in self._sample["cards"]:
            row = self._db.execute("INSERT INTO card (user_id, card_mst_id) VALUES (?, ?)", (user_id, card))
            copies.setdefault(card, []).append(row.lastrowid)
        self._db.executemany("INSERT INTO card_deck VALUES (?, ?, ?, ?, ?)",
                             [(user_id, p["team"], p["position"], p["slot"], copies[p["card"]].pop(0))
                              for p in self._sample["cardDeck"]])

    def _settle_hearts(self, user_id):
        """Adds the hearts recovered since the last count, one every HEART_SECONDS below the maximum."""
        now = int(self._clock())
        hearts, maximum, since = self._db.execute(
            "SELECT hearts, hearts_max, hearts_from FROM account JOIN profile USING (user_id) WHERE user_id = ?",
            (user_id,)).fetchone()
        gained = max(0, now - since) // HEART_SECONDS
        if hearts + gained >= maximum:
            hearts, since = max(hearts, maximum), now
        else:
            hearts, since = hearts + gained, since + gained * HEART_SECONDS
        with self._db:
            self._db.execute("UPDATE account SET hearts = ? WHERE user_id = ?", (hearts, user_id))
            self._db.execute("UPDATE profile SET hearts_from = ? WHERE user_id = ?", (since, user_id))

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
        return self.draw(user_id, TUTORIAL_DRAW, pool, gold=price)[0]

    def clear(self):
        with self._lock, self._db:
            for table in TABLES:
                self._db.execute("DELETE FROM %s" % table)

    def account(self, user_id):
        """The account's balances and name: gold, jewel, hearts, hearts_max, name, created, and
        heart_seconds, the seconds until the next heart (0 while the hearts are full)."""
        with self._lock:
            self._ensure(user_id)
            row = self._db.execute(
                "SELECT gold, jewel, hearts, hearts_max, name, created, hearts_from FROM account "
                "JOIN profile USING (user_id) WHERE user_id = ?", (user_id,)).fetchone()
        account = dict(zip(("gold", "jewel", "hearts", "hearts_max", "name", "created"), row))
        below = account["hearts"] < account["hearts_max"]
        account["heart_seconds"] = max(1, row[6] + HEART_SECONDS - int(self._clock())) if below else 0
        return account

    def spend(self, user_id, gold=0, jewel=0, hearts=0):
        """Takes the amounts off at once, or refuses with the first balance too small and takes nothing."""
        with self._lock:
            self._ensure(user_id)
            held = self._db.execute("SELECT gold, jewel, hearts FROM account JOIN profile USING (user_id) "
                                    "WHERE user_id = ?", (user_id,)).fetchone()
            for have, want, code, field in zip(held, (gold, jewel, hearts), (GOLD_SHORT, JEWEL_SHORT, HEART_SHORT),
                                              ("gold", "jewel", "heart")):
                if want < 0 or have < want:
                    raise RequestError(code, field, "the account holds less %s than the request spends" % field)
            with self._db:
                self._db.execute("UPDATE account SET gold = gold - ?, hearts = hearts - ? WHERE user_id = ?",
                                 (gold, hearts, user_id))
                self._db.execute("UPDATE profile SET jewel = jewel - ? WHERE user_id = ?", (jewel, user_id))

    def add_hearts(self, user_id, hearts):
        """Adds the hearts on top of those recovered so far; at or past the maximum the recovery stops."""
        with self._lock:
            self._ensure(user_id)
            held, maximum = self._db.execute("SELECT hearts, hearts_max FROM account WHERE user_id = ?",
                                             (user_id,)).fetchone()
            with self._db:
                self._db.execute("UPDATE account SET hearts = ? WHERE user_id = ?", (held + hearts, user_id))
                if held + hearts >= maximum:
                    self._db.execute("UPDATE profile SET hearts_from = ? WHERE user_id = ?",
                                     (int(self._clock()), user_id))

    def add_member(self, user_id, member_id):
        """False when the account owns the member already."""
        with self._lock:
            self._ensure(user_id)
            with self._db:
                return self._db.execute("INSERT OR IGNORE INTO member VALUES (?, ?)",
                                        (user_id, member_id)).rowcount == 1

    def cards(self, user_id):
        with self._lock:
            self._ensure(user_id)
            return [{"userCardId": user_card_id, "cardMstId": card_mst_id} for user_card_id, card_mst_id in
                    self._db.execute("SELECT user_card_id, card_mst_id FROM card WHERE user_id = ? "
                                     "ORDER BY user_card_id", (user_id,))]

    def grown_cards(self, user_id):
        """The owned cards with their level and the experience gathered within it."""
        with self._lock:
            self._ensure(user_id)
            return [{"userCardId": i, "cardMstId": card, "level": level, "experience": experience}
                    for i, card, level, experience in self._db.execute(
                        "SELECT user_card_id, card_mst_id, level, experience FROM card WHERE user_id = ? "
                        "ORDER BY user_card_id", (user_id,))]

    def team_card_ids(self, user_id):
        """The owned cards some team wears."""
        with self._lock:
            self._ensure(user_id)
            return {row[0] for row in self._db.execute("SELECT user_card_id FROM card_deck WHERE user_id = ?",
                                                       (user_id,))}

    def grow_card(self, user_id, user_card_id, card_mst_id, level, experience, consumed=(), item=None):
        """The card's new row, level and experience; the consumed cards and (item id, count) go in the same step."""
        with self._lock, self._db:
            self._db.execute("UPDATE card SET card_mst_id = ?, level = ?, experience = ? "
                             "WHERE user_id = ? AND user_card_id = ?",
                             (card_mst_id, level, experience, user_id, user_card_id))
            self._db.executemany("DELETE FROM card WHERE user_id = ? AND user_card_id = ?",
                                 [(user_id, card) for card in consumed])
            if item:
                self._db.execute("UPDATE item SET num = num - ? WHERE user_id = ? AND item_id = ?",
                                 (item[1], user_id, item[0]))

    def medal(self, user_id):
        with self._lock:
            self._ensure(user_id)
            row = self._db.execute("SELECT medal FROM medal WHERE user_id = ?", (user_id,)).fetchone()
            return row[0] if row else 0

    def sell_cards(self, user_id, user_card_ids, proceeds):
        """The cards leave the account and their medals join its balance."""
        with self._lock, self._db:
            self._db.executemany("DELETE FROM card WHERE user_id = ? AND user_card_id = ?",
                                 [(user_id, card) for card in user_card_ids])
            self._db.execute("INSERT OR REPLACE INTO medal VALUES (?, ?)", (user_id, self.medal(user_id) + proceeds))

    def items(self, user_id):
        with self._lock:
            self._ensure(user_id)
            return [{"itemId": item, "itemCategory": category, "itemNum": num} for item, category, num in
                    self._db.execute("SELECT item_id, category, num FROM item WHERE user_id = ? ORDER BY item_id",
                                     (user_id,))]

    def listed(self, user_id, name):
        """The values of one of the account's id lists (the played stages, the announced contents)."""
        with self._lock:
            self._ensure(user_id)
            return [row[0] for row in self._db.execute(
                "SELECT value FROM listed WHERE user_id = ? AND list = ? ORDER BY value", (user_id, name))]

    def add_listed(self, user_id, name, value):
        """False when the list holds the value already."""
        with self._lock:
            self._ensure(user_id)
            with self._db:
                return self._db.execute("INSERT OR IGNORE INTO listed VALUES (?, ?, ?)",
                                        (user_id, name, value)).rowcount == 1

    def stage_scores(self, user_id):
        """[{"stageId", "stageType", "highScore", "clears"}] in stage order."""
        with self._lock:
            self._ensure(user_id)
            return [{"stageId": stage, "stageType": kind, "highScore": score, "clears": clears}
                    for stage, kind, score, clears in self._db.execute(
                        "SELECT stage_id, stage_type, high_score, clears FROM stage_score WHERE user_id = ? "
                        "ORDER BY stage_id, stage_type", (user_id,))]

    def draw_plays(self, user_id, gacha_id):
        with self._lock:
            self._ensure(user_id)
            row = self._db.execute("SELECT plays FROM draw_count WHERE user_id = ? AND gacha_id = ?",
                                   (user_id, gacha_id)).fetchone()
        return row[0] if row else 0

    def draw(self, user_id, gacha_id, pool, gold=0, jewel=0):
        """The first pool member the account lacks, bought; the draw's play count goes up by one."""
        with self._lock:
            self._ensure(user_id)
            owned = {row[0] for row in self._db.execute("SELECT member_id FROM member WHERE user_id = ?",
                                                        (user_id,))}
            drawn = next((member for member in pool if member not in owned), None)
            if drawn is None:
                raise RequestError(POOL_OWNED, "gachaId", "the account owns every member of the draw")
            self.spend(user_id, gold=gold, jewel=jewel)
            self._db.execute("INSERT INTO member VALUES (?, ?)", (user_id, drawn))
            self._db.execute("INSERT INTO draw_count VALUES (?, ?, 1) ON CONFLICT (user_id, gacha_id) "
                             "DO UPDATE SET plays = plays + 1", (user_id, gacha_id))
            self._db.commit()
            (plays,) = self._db.execute("SELECT plays FROM draw_count WHERE user_id = ? AND gacha_id = ?",
                                        (user_id, gacha_id)).fetchone()
        return drawn, plays

    def set_name(self, user_id, name):
        with self._lock:
            self._ensure(user_id)
            with self._db:
                self._db.execute("UPDATE profile SET name = ? WHERE user_id = ?", (name, user_id))

    def twitter_link(self, user_id):
        """The linked social-network user id and whether it is shown, or None."""
        with self._lock:
            self._ensure(user_id)
            row = self._db.execute("SELECT twitter_id, is_public FROM twitter_link WHERE user_id = ?",
                                   (user_id,)).fetchone()
        return {"twitterId": row[0], "isPublic": bool(row[1])} if row else None

    def set_twitter_link(self, user_id, twitter_id):
        """A new link starts hidden until the player shows it."""
        with self._lock:
            self._ensure(user_id)
            with self._db:
                self._db.execute("INSERT OR REPLACE INTO twitter_link VALUES (?, ?, 0)", (user_id, twitter_id))

    def cancel_twitter_link(self, user_id, twitter_id):
        with self._lock:
            link = self.twitter_link(user_id)
            if not link or link["twitterId"] != twitter_id:
                raise RequestError(REQUEST_VALIDATION_ERROR, "twitterId", "not the linked account")
            with self._db:
                self._db.execute("DELETE FROM twitter_link WHERE user_id = ?", (user_id,))

    def set_twitter_public(self, user_id, is_public):
        with self._lock:
            if not self.twitter_link(user_id):
                raise RequestError(REQUEST_VALIDATION_ERROR, "isTwitterOpen", "no linked account")
            with self._db:
                self._db.execute("UPDATE twitter_link SET is_public = ? WHERE user_id = ?", (int(is_public), user_id))

    def card_refill(self, user_id):
        """The card box slots the account has bought."""
        with self._lock:
            row = self._db.execute("SELECT refill FROM card_box WHERE user_id = ?", (user_id,)).fetchone()
        return row[0] if row else 0

    def buy_card_slots(self, user_id, jewel, slots, most):
        """Spends the jewels on slots more, refused whole when the bought slots would pass most."""
        with self._lock:
            refill = self.card_refill(user_id) + slots
            if refill > most:
                raise RequestError(REQUEST_VALIDATION_ERROR, "jewelNum", "the card box would pass its ceiling")
            self.spend(user_id, jewel=jewel)
            with self._db:
                self._db.execute("INSERT OR REPLACE INTO card_box VALUES (?, ?)", (user_id, refill))
            return refill

    def favorite_cards(self, user_id):
        """The filled favourite slots, by slot."""
        with self._lock:
            return [{"favoriteId": slot, "cardMstId": card} for slot, card in self._db.execute(
                "SELECT favorite_id, card_mst_id FROM favorite_card WHERE user_id = ? ORDER BY favorite_id",
                (user_id,))]

    def set_favorite_card(self, user_id, favorite_id, card_mst_id, deleted):
        """The slot holds the card, or is emptied; a card the account does not own is refused with NOT_OWNED."""
        with self._lock:
            self._ensure(user_id)
            if deleted:
                with self._db:
                    self._db.execute("DELETE FROM favorite_card WHERE user_id = ? AND favorite_id = ?",
                                     (user_id, favorite_id))
                return 0
            if not self._db.execute("SELECT 1 FROM card WHERE user_id = ? AND card_mst_id = ?",
                                    (user_id, card_mst_id)).fetchone():
                raise RequestError(NOT_OWNED, "cardMstId", "the account does not own the card")
            with self._db:
                self._db.execute("INSERT OR REPLACE INTO favorite_card VALUES (?, ?, ?)",
                                 (user_id, favorite_id, card_mst_id))
            return card_mst_id

    def team_names(self, user_id):
        with self._lock:
            return dict(self._db.execute("SELECT team, name FROM team_name WHERE user_id = ?", (user_id,)))

    def set_team_name(self, user_id, team, name):
        with self._lock:
            self._ensure(user_id)
            with self._db:
                self._db.execute("INSERT OR REPLACE INTO team_name VALUES (?, ?, ?)", (user_id, team, name))

    def set_teams(self, user_id, teams):
        """Each {"team", "members"} given takes the place of its team; every member must be owned."""
        with self._lock:
            self._ensure(user_id)
            owned = {row[0] for row in self._db.execute("SELECT member_id FROM member WHERE user_id = ?",
                                                        (user_id,))}
            for team in teams:
                if any(member not in owned for member in team["members"]):
                    raise RequestError(NOT_OWNED, "teamList", "team %d names a member not owned" % team["team"])
            with self._db:
                for team in teams:
                    self._db.execute("DELETE FROM team_slot WHERE user_id = ? AND team = ?", (user_id, team["team"]))
                    self._db.executemany("INSERT INTO team_slot VALUES (?, ?, ?, ?)",
                                         [(user_id, team["team"], slot, member)
                                          for slot, member in enumerate(team["members"])])

    def card_deck(self, user_id):
        """The account's card placements as the client keeps them, in team, position and slot order."""
        with self._lock:
            self._ensure(user_id)
            return [{"teamNo": team, "positionId": position, "slotId": slot, "userCardId": card}
                    for team, position, slot, card in self._db.execute(
                        "SELECT team, position, slot, user_card_id FROM card_deck WHERE user_id = ? "
                        "ORDER BY team, position, slot", (user_id,))]

    def set_card_deck(self, user_id, entries):
        """Each {"team", "position", "slot", "card"} given fills its slot with the owned card, or with None
        empties it; every card must be owned, else nothing changes."""
        with self._lock:
            self._ensure(user_id)
            owned = {row[0] for row in self._db.execute("SELECT user_card_id FROM card WHERE user_id = ?",
                                                        (user_id,))}
            for entry in entries:
                if entry["card"] is not None and entry["card"] not in owned:
                    raise RequestError(NOT_OWNED, "deckList", "team %d names a card not owned" % entry["team"])
            with self._db:
                for entry in entries:
                    place = (user_id, entry["team"], entry["position"], entry["slot"])
                    if entry["card"] is None:
                        self._db.execute("DELETE FROM card_deck WHERE user_id = ? AND team = ? AND position = ? "
                                         "AND slot = ?", place)
                    else:
                        self._db.execute("INSERT OR REPLACE INTO card_deck VALUES (?, ?, ?, ?, ?)",
                                         place + (entry["card"],))

    def owns(self, user_id, member_id):
        """Whether an account of that id is stored and owns the member; asking makes no account."""
        with self._lock:
            return self._db.execute("SELECT 1 FROM member WHERE user_id = ? AND member_id = ?",
                                    (user_id, member_id)).fetchone() is not None

    def helper(self, user_id):
        """The member the account lends to other players: the one it chose, else its first."""
        with self._lock:
            self._ensure(user_id)
            row = self._db.execute("SELECT member_id FROM helper WHERE user_id = ?", (user_id,)).fetchone()
            if row is None:
                row = self._db.execute("SELECT MIN(member_id) FROM member WHERE user_id = ?", (user_id,)).fetchone()
        return row[0] or 0

    def set_helper(self, user_id, member_id):
        with self._lock:
            self._ensure(user_id)
            if not self._db.execute("SELECT 1 FROM member WHERE user_id = ? AND member_id = ?",
                                    (user_id, member_id)).fetchone():
                raise RequestError(NOT_OWNED, "memberId", "the account does not own the member")
            with self._db:
                self._db.execute("INSERT OR REPLACE INTO helper VALUES (?, ?)", (user_id, member_id))

    def new_members(self, user_id):
        """The owned members that still carry their new mark."""
        with self._lock:
            self._ensure(user_id)
            return {row[0] for row in self._db.execute(
                "SELECT member_id FROM member_new JOIN member USING (user_id, member_id) WHERE user_id = ?",
                (user_id,))}

    def mark_new(self, user_id, member_ids):
        with self._lock:
            self._ensure(user_id)
            with self._db:
                self._db.executemany("INSERT OR IGNORE INTO member_new VALUES (?, ?)",
                                     [(user_id, member) for member in member_ids])

    def clear_new(self, user_id, member_id):
        """The member's new mark goes; a member not owned is refused with NOT_OWNED."""
        with self._lock:
            if not self.owns(user_id, member_id):
                raise RequestError(NOT_OWNED, "memberId", "the account does not own the member")
            with self._db:
                self._db.execute("DELETE FROM member_new WHERE user_id = ? AND member_id = ?", (user_id, member_id))

    @contextlib.contextmanager
    def transaction(self, user_id):
        """The account's rows under the lock, in one transaction: what a step writes lands whole or not at all."""
        with self._lock:
            self._ensure(user_id)
            with self._db:
                yield self._db

    def play(self, user_id):
        """The play the account prepared or started last and has not ended, or None."""
        with self._lock:
            row = self._db.execute("SELECT mode, stage_id, stage_type, started, encores FROM play WHERE user_id = ? "
                                   "AND ended = 0", (user_id,)).fetchone()
        if row is None:
            return None
        return dict(zip(("mode", "stageId", "stageType", "started", "encores"), row[:3] + (bool(row[3]), row[4])))

    def prepare_play(self, user_id, mode, stage_id, stage_type):
        with self._lock:
            self._ensure(user_id)
            with self._db:
                self._db.execute("INSERT OR REPLACE INTO play VALUES (?, ?, ?, ?, 0, 0, 0)",
                                 (user_id, mode, stage_id, stage_type))

    def start_play(self, user_id, mode, hearts, tickets=(), gold=0, jewel=0):
        """Spends the hearts the start sends, one of each boost item it pays with a ticket, and the gold and
        jewels of those it buys, on the play prepared in the mode; an item the account does not hold is
        refused with ITEM_LACK, and nothing is spent."""
        with self._lock:
            prepared = self.play(user_id)
            if prepared is None or prepared["mode"] != mode or prepared["started"]:
                raise RequestError(NO_PLAY, "mode", "no %s play is prepared" % mode)
            if not progress.holds_items(self._db, user_id, tickets):
                raise RequestError(ITEM_LACK, "itemList", "the account does not hold every item the play uses")
            self.spend(user_id, gold=gold, jewel=jewel, hearts=hearts)
            with self._db:
                progress.take_items(self._db, user_id, tickets)
                self._db.execute("UPDATE play SET started = 1 WHERE user_id = ?", (user_id,))
        return prepared

    def encore(self, user_id, mode, price):
        """Spends the price on one more go of the started play; False, nothing spent, when jewels are short."""
        with self._lock:
            self._running(user_id, mode)
            try:
                self.spend(user_id, jewel=price)
            except RequestError:
                return False
            with self._db:
                self._db.execute("UPDATE play SET encores = encores + 1 WHERE user_id = ?", (user_id,))
        return True

    def _running(self, user_id, mode):
        started = self.play(user_id)
        if started is None and self._db.execute("SELECT 1 FROM play WHERE user_id = ? AND mode = ? AND ended = 1",
                                                (user_id, mode)).fetchone():
            raise RequestError(REQUEST_ALREADY_DONE, "mode", "the %s play has ended already" % mode)
        if started is None or started["mode"] != mode or not started["started"]:
            raise RequestError(NO_PLAY, "mode", "no %s play is running" % mode)
        return started

    def end_play(self, user_id, mode, score, settle=lambda db, play: None):
        """Ends the started play of the mode: its stage's best score and clear count, and what settle(db,
        play) writes in the same transaction; the play is kept only to refuse its end sent again.
        Answers the play, the stage's best score before it and what settle answered."""
        with self._lock, self._db:
            started = self._running(user_id, mode)
            key = (user_id, started["stageId"], started["stageType"])
            row = self._db.execute("SELECT high_score FROM stage_score WHERE user_id = ? AND stage_id = ? "
                                   "AND stage_type = ?", key).fetchone()
            before = row[0] if row else 0
            self._db.execute("INSERT INTO stage_score VALUES (?, ?, ?, ?, 1) ON CONFLICT "
                             "(user_id, stage_id, stage_type) DO UPDATE SET high_score = MAX(high_score, ?), "
                             "clears = clears + 1", key + (score, score))
            settled = settle(self._db, started)
            self._db.execute("UPDATE play SET ended = 1 WHERE user_id = ?", (user_id,))
        return started, before, settled


def int_field(payload, name):
    value = payload.get(name) if isinstance(payload, dict) else None
    if not isinstance(value, int) or isinstance(value, bool):
        raise RequestError(REQUEST_VALIDATION_ERROR, name, "%s must be an integer" % name)
    return value


def payload_of(container):
    return container.get("payload") if isinstance(container, dict) else None


class PlayerApi:
    def __init__(self, players, session_user, first_draw_pool=(), draws=None):
        self._players = players
        self._card_box = card_box_config(CONTENT_ROOT)
        self._session_user = session_user
        self._first_draw_pool = list(first_draw_pool)
        self._draws = draws or {}

    @property
    def players(self):
        return self._players

    def user(self, container, request):
        """The account whose login opened the request's session."""
        session = container.get("sessionId") if isinstance(container, dict) else None
        user_id = self._session_user(session or _cookie_session(request))
        if user_id is None:
            raise RequestError(USER_NOT_FOUND, "sessionId", "no login opened this session")
        return user_id

    def get_tutorial(self, container, request):
        return {"getUserTutorialData": self._players.tutorial(self.user(container, request))}

    def update_tutorial(self, container, request):
        user_id = self.user(container, request)
        payload = payload_of(container)
        process = int_field(payload, "process")
        is_clear = int_field(payload, "isClear")
        if process not in sample_player.TUTORIAL_STEPS or is_clear not in (0, 1):
            raise RequestError(REQUEST_VALIDATION_ERROR, "payload", "no tutorial progress")
        self._players.set_tutorial(user_id, process, bool(is_clear))
        return {"updateUserTutorialData": True}


    def change_name(self, container, request):
        user_id = self.user(container, request)
        name = (payload_of(container) or {}).get("changeName")
        units = len(name.encode("utf-16-le")) // 2 if isinstance(name, str) else 0
        if not 0 < units <= NAME_LENGTH_MAX or not name.replace("\u3000", " ").strip():
            raise RequestError(REQUEST_VALIDATION_ERROR, "changeName", "no name the game takes")
        self._players.set_name(user_id, name)
        return {"changeName": True}

    def regist_twitter(self, container, request):
        user_id = self.user(container, request)
        payload = payload_of(container) or {}
        fields = [payload.get(name) for name in ("twitterId", "accessToken", "accessTokenSecret")]
        if not all(isinstance(value, str) and value for value in fields):
            raise RequestError(REQUEST_VALIDATION_ERROR, "payload", "no account to link")
        self._players.set_twitter_link(user_id, fields[0])
        return {"registTwitter": True, "twitterErrorCode": 200}

    def cancel_twitter(self, container, request):
        user_id = self.user(container, request)
        self._players.cancel_twitter_link(user_id, (payload_of(container) or {}).get("twitterId"))
        return {"cancelTwitter": True}

    def status_change_twitter(self, container, request):
        user_id = self.user(container, request)
        is_open = int_field(payload_of(container), "isTwitterOpen")
        if is_open not in (0, 1):
            raise RequestError(REQUEST_VALIDATION_ERROR, "isTwitterOpen", "neither shown nor hidden")
        self._players.set_twitter_public(user_id, bool(is_open))
        return {"statusChangeTwitter": True}

    def card_refill(self, container, request):
        user_id = self.user(container, request)
        jewel = int_field(payload_of(container), "jewelNum")
        box = self._card_box
        if jewel <= 0 or jewel % box["unitPrice_UserCardRefill"]:
            raise RequestError(REQUEST_VALIDATION_ERROR, "jewelNum", "no whole number of steps")
        slots = jewel // box["unitPrice_UserCardRefill"] * box["increment_UserCardRefill"]
        most = box["maxValue_UserCardRefillLimit"] - box["maxValue_UserCard"]
        return {"refill": {"resultCode": 1, "refillNum": self._players.buy_card_slots(user_id, jewel, slots, most)}}

    def set_favorite_card(self, container, request):
        user_id = self.user(container, request)
        payload = payload_of(container)
        favorite_id = int_field(payload, "favoriteId")
        card_mst_id = int_field(payload, "cardMstId")
        deleted = int_field(payload, "isDeleted")
        if not 1 <= favorite_id <= FAVORITE_SLOTS or deleted not in (0, 1) or card_mst_id <= 0:
            raise RequestError(REQUEST_VALIDATION_ERROR, "payload", "no favourite slot the game takes")
        stored = self._players.set_favorite_card(user_id, favorite_id, card_mst_id, bool(deleted))
        return {"setFavoriteCard": {"responseCode": 1,
                                    "favoriteCardList": [{"favoriteId": favorite_id, "cardMstId": stored}]}}

    def play_gacha(self, container, request):
        user_id = self.user(container, request)
        gacha_id = int_field(payload_of(container), "gachaId")
        if gacha_id == TUTORIAL_DRAW:
            drawn, plays = self._players.draw_first(user_id, self._first_draw_pool, TUTORIAL_DRAW_PRICE), 1
        elif gacha_id in self._draws:
            draw = self._draws[gacha_id]
            drawn, plays = self._players.draw(user_id, gacha_id, draw["pool"], gold=draw.get("useCoin", 0),
                                              jewel=jewel_price(draw))
        else:
            raise RequestError(NO_SUCH_DRAW, "gachaId", "no such draw")
        return {"playGacha": {"mode": "new", "memberId": drawn, "level": 1, "substituteId": 0,
                              "expInfo": {"beforeExp": 0, "afterExp": 0, "afterBaseExp": 0}, "totalPlay": plays}}

    def gacha_list(self, container, request):
        user_id = self.user(container, request)
        listed = []
        now = int(time.time())
        for draw in [TUTORIAL_LISTING] + list(self._draws.values()):
            entry = {key: value for key, value in draw.items() if key != "pool"}
            # Open from a day ago for a month unless the catalogue fixes the window.
            entry["startTime"] = draw.get("startTime", now - DAY_SECONDS)
            entry["endTime"] = draw.get("endTime", now + DRAW_OPEN_DAYS * DAY_SECONDS)
            listed.append(entry)
        owned = set(self._players.player(user_id)["members"])
        members = [{"memberId": member, "percent": 100000 // len(draw["pool"]), "gachaId": draw["gachaId"],
                    "pickup": False}
                   for draw in self._draws.values() for member in draw["pool"] if member not in owned]
        return {"getGachaOpenList": {"gachaList": listed, "memberList": members, "informationList": [],
                                     "getListTime": now}}

    def play_point_gacha(self, container, request):
        """A sample only: the point draws' items and balances come with the point draws."""
        self.user(container, request)
        gacha_id = int_field(payload_of(container), "gachaId")
        return {"playPointGacha": {"gachaId": gacha_id, "gachaName": "", "itemInfo": [], "rare": 0,
                                   "afterPoint": 0}}


def jewel_price(draw):
    """The jewels a play of the draw takes: the step's price while its step-up lasts."""
    return draw.get("stepupUseJewel", 0) if draw.get("stepupFlag", 0) > 0 else draw.get("useJewel", 0)


def draw_catalogue(content_root):
    """{gachaId: draw} of the draws besides the tutorial's, from content/player/draws.json."""
    with open(os.path.join(content_root, "player", "draws.json"), encoding="utf-8") as source:
        draws = json.load(source)["draws"]
    return {draw["gachaId"]: draw for draw in draws}


def card_box_config(content_root):
    """The card box's size, ceiling, price of a step and slots of a step, from content/master/game.json."""
    with open(os.path.join(content_root, "master", "game.json"), encoding="utf-8") as source:
        config = json.load(source)["config"]
    names = ("maxValue_UserCard", "maxValue_UserCardRefillLimit", "unitPrice_UserCardRefill", "increment_UserCardRefill")
    return {name: int(config[name]) for name in names}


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


def serve_paths(context, handlers):
    """Each (path, handler) answered from the player data, the handler's RequestError as the answer's error."""
    for path, handler in handlers:
        context.api.serve(path, answering(handler))


def register(router, commands, context):
    sample = sample_player.load(CONTENT_ROOT)
    players = Players(context.store, sample)
    served = PlayerApi(players, context.session_user, first_draw_pool(CONTENT_ROOT), draw_catalogue(CONTENT_ROOT))
    context.api.serve(GET_TUTORIAL, answering(served.get_tutorial))
    context.api.serve(UPDATE_TUTORIAL, answering(served.update_tutorial))
    context.api.serve(CHANGE_NAME, answering(served.change_name))
    context.api.serve(PLAY_GACHA, answering(served.play_gacha))
    context.api.serve(GACHA_LIST, answering(served.gacha_list))
    context.api.serve(PLAY_POINT_GACHA, answering(served.play_point_gacha))
    context.api.serve(CARD_REFILL, answering(served.card_refill))
    context.api.serve(SET_FAVORITE_CARD, answering(served.set_favorite_card))
    context.api.serve(REGIST_TWITTER, answering(served.regist_twitter))
    context.api.serve(CANCEL_TWITTER, answering(served.cancel_twitter))
    context.api.serve(STATUS_CHANGE_TWITTER, answering(served.status_change_twitter))
    context.player_api = served
    context.scene_loading = sample["sceneLoading"]
    commands["player_get"] = lambda command: {"player": players.player(int(command["userId"]))}
    commands["player_set_tutorial"] = lambda command: players.set_tutorial(
        int(command["userId"]), int(command["process"]), bool(command.get("isClear", False)),
        bool(command.get("isStageClear", False))) or {}
    commands["player_twitter"] = lambda command: {"twitter": players.twitter_link(int(command["userId"]))}
    commands["player_clear"] = lambda command: players.clear() or {}
    commands["player_sample_tutorial"] = lambda command: players.set_sample_tutorial(
        int(command["process"]), bool(command.get("isClear", False)),
        bool(command.get("isStageClear", False))) or {}
