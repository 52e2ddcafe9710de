"""The player's own profile and titles, answered from the player data (players.py) and from the titles
kept here, in the same SQLite file. An account's titles are made at its first title request from
SAMPLE_TITLES: owned ones, seen and not yet seen (new), one owned outside its display window, and
progress toward a few not owned. A request is tied to its account by its session, as players.py says; a
path a test has scripted (a refusal with its reason, say) is answered from the script instead.

Paths:
  /api/profile/get_profile                  payload {"profileId", "accessToken"?, "accessTokenSecret"?}
                                            -> {"getProfile": the profile record}
      The account's own profile when profileId is its user id: its name and shown title, its helper
      member, its stage records, its members and cards against the card master, its favourite cards and
      its social-network link (isMyTwitter, isTwitter, isTwitterOpen, twitterErrorCode 200); the
      stand-in lender's (plays.py) for that id; another id is refused with REQUEST_VALIDATION_ERROR.
  /api/profile/get_title                    -> {"getTitle": {"titles": [{"titleMstId", "isMain",
                                                "isConfirm", "process", "isGet"}]}}
      Every title the account has an entry for, in title order.
  /api/profile/change_title                 payload {"changeTitle": id} -> {"changeTitle": true}
      Shows an owned title; a title not owned (or no title) is refused with NOT_OWNED, and changes
      nothing.
  /api/profile/update_new_title_flag_clear  payload {"titleList": [id, ...]} -> {"updateNewTitleFlagClear": true}
      The owned titles named are seen; an empty list, or one naming a title not owned, is refused with
      REQUEST_VALIDATION_ERROR and changes nothing.

Commands (see server.py for the protocol):
  {"cmd": "profile_titles", "userId": 100001} -> {"titles": [...]} the account's titles as stored
  {"cmd": "profile_earn_titles", "userId": 100001, "titles": [id, ...]}
      The titles become owned and new (not yet seen) for the account, and the next after-play basic data
      (homedata.py) tells them as just earned, once.
  "player_clear" forgets the titles too.
"""

import sqlite3
import threading

import plays
from players import (NOT_OWNED, REQUEST_VALIDATION_ERROR, RequestError, int_field, payload_of,
                     serve_paths)
from rules import master_rows

GET_PROFILE = "/api/profile/get_profile"
GET_TITLE = "/api/profile/get_title"
CHANGE_TITLE = "/api/profile/change_title"
UPDATE_NEW_TITLE_FLAG_CLEAR = "/api/profile/update_new_title_flag_clear"
TWITTER_OK = 200

# (titleMstId, owned, seen, progress, shown): the sample account's titles. Title 7's window has ended,
# so only its owner lists it; titles 3, 5 and 10 are in their windows and not owned; 8 and 9 are outside
# theirs and not owned, so no one lists them.
SAMPLE_TITLES = [(1, True, True, 1, True), (2, True, False, 1, False), (4, True, False, 1, False),
                 (7, True, True, 1, False), (5, False, False, 1200, False), (10, False, False, 0, False)]

SCHEMA = """
CREATE TABLE IF NOT EXISTS user_title (user_id INTEGER NOT NULL, title_mst_id INTEGER NOT NULL,
                                       is_get INTEGER NOT NULL, is_confirm INTEGER NOT NULL,
                                       process INTEGER NOT NULL, PRIMARY KEY (user_id, title_mst_id));
CREATE TABLE IF NOT EXISTS main_title (user_id INTEGER PRIMARY KEY, title_mst_id INTEGER NOT NULL);
"""


class Titles:
    """Each account's titles and the one it shows."""

    def __init__(self, path, sample=SAMPLE_TITLES):
        self._lock = threading.RLock()
        self._sample = sample
        self._db = sqlite3.connect(path, check_same_thread=False)
        self._db.executescript(SCHEMA)
        self._told = {}  # user id -> titles earned and not told yet

    def _ensure(self, user_id):
        if self._db.execute("SELECT 1 FROM main_title WHERE user_id = ?", (user_id,)).fetchone():
            return
        main = next((title for title, owned, _, _, shown in self._sample if owned and shown), 0)
        with self._db:
            self._db.execute("INSERT INTO main_title VALUES (?, ?)", (user_id, main))
            self._db.executemany("INSERT INTO user_title VALUES (?, ?, ?, ?, ?)",
                                 [(user_id, title, int(owned), int(seen), progress)
                                  for title, owned, seen, progress, _ in self._sample])

    def main(self, user_id):
        with self._lock:
            self._ensure(user_id)
            return self._db.execute("SELECT title_mst_id FROM main_title WHERE user_id = ?", (user_id,)).fetchone()[0]

    def titles(self, user_id):
        with self._lock:
            main = self.main(user_id)
            return [{"titleMstId": title, "isMain": int(title == main), "isConfirm": seen, "process": progress,
                     "isGet": owned} for title, owned, seen, progress in self._db.execute(
                         "SELECT title_mst_id, is_get, is_confirm, process FROM user_title WHERE user_id = ? "
                         "ORDER BY title_mst_id", (user_id,))]

    def _owned(self, user_id):
        return {row[0] for row in self._db.execute(
            "SELECT title_mst_id FROM user_title WHERE user_id = ? AND is_get = 1", (user_id,))}

    def show(self, user_id, title):
        with self._lock:
            self._ensure(user_id)
            if title not in self._owned(user_id):
                raise RequestError(NOT_OWNED, "changeTitle", "the account does not own the title")
            with self._db:
                self._db.execute("UPDATE main_title SET title_mst_id = ? WHERE user_id = ?", (title, user_id))

    def see(self, user_id, titles):
        with self._lock:
            self._ensure(user_id)
            if not titles or not set(titles) <= self._owned(user_id):
                raise RequestError(REQUEST_VALIDATION_ERROR, "titleList", "no owned titles to mark seen")
            with self._db:
                self._db.executemany("UPDATE user_title SET is_confirm = 1 WHERE user_id = ? AND title_mst_id = ?",
                                     [(user_id, title) for title in titles])

    def earn(self, user_id, titles):
        with self._lock:
            self._ensure(user_id)
            self._told.setdefault(user_id, []).extend(titles)
            with self._db:
                self._db.executemany("INSERT INTO user_title VALUES (?, ?, 1, 0, 1) ON CONFLICT (user_id, title_mst_id) "
                                     "DO UPDATE SET is_get = 1, is_confirm = 0", [(user_id, title) for title in titles])

    def just_earned(self, user_id):
        """The titles earned since the last call, each told once."""
        with self._lock:
            return self._told.pop(user_id, [])

    def clear(self):
        with self._lock, self._db:
            self._told.clear()
            self._db.execute("DELETE FROM user_title")
            self._db.execute("DELETE FROM main_title")


class ProfileApi:
    def __init__(self, api, titles, master=None):
        self._api = api
        self._players = api.players
        self._titles = titles
        self._master = master or master_rows.sample()

    def get_profile(self, container, request):
        user_id = self._api.user(container, request)
        profile_id = int_field(payload_of(container), "profileId")
        if profile_id == plays.STAND_IN_LENDER["userId"]:
            return {"getProfile": self._lender()}
        if profile_id != user_id:
            raise RequestError(REQUEST_VALIDATION_ERROR, "profileId", "no such player")
        return {"getProfile": self._own(user_id)}

    def _own(self, user_id):
        account = self._players.account(user_id)
        helper = self._players.helper(user_id)
        scores = self._players.stage_scores(user_id)
        link = self._players.twitter_link(user_id)
        cards = {card["cardMstId"] for card in self._players.cards(user_id)}
        return dict(_empty_profile(), name=account["name"], titleMstId=self._titles.main(user_id),
                    helperMemberId=helper, helperMemberLevel=1, helperPassiveSkillLevel=1,
                    highScore=max((s["highScore"] for s in scores), default=0),
                    weeklyHighScore=max((s["highScore"] for s in scores), default=0),
                    totalPlay=sum(s["clears"] for s in scores),
                    memberCount=len(self._players.player(user_id)["members"]),
                    cardCollectionCount=len(cards), cardCollectionMaxCount=len(self._master.cards),
                    favoriteCardList=self._players.favorite_cards(user_id),
                    isMyTwitter=int(link is not None), isTwitter=int(link is not None),
                    isTwitterOpen=int(bool(link and link["isPublic"])), twitterErrorCode=TWITTER_OK)

    @staticmethod
    def _lender():
        lender = plays.STAND_IN_LENDER
        return dict(_empty_profile(), name=lender["userName"], titleMstId=lender["titleMstId"],
                    star=lender["userStar"], helperMemberId=lender["memberId"],
                    helperMemberLevel=lender["memberLevel"], lastLoginTime=lender["lastLoginTime"],
                    twitterErrorCode=TWITTER_OK)

    def get_title(self, container, request):
        return {"getTitle": {"titles": self._titles.titles(self._api.user(container, request))}}

    def change_title(self, container, request):
        user_id = self._api.user(container, request)
        self._titles.show(user_id, int_field(payload_of(container), "changeTitle"))
        return {"changeTitle": True}

    def update_new_title_flag_clear(self, container, request):
        user_id = self._api.user(container, request)
        titles = (payload_of(container) or {}).get("titleList")
        if not isinstance(titles, list) or not all(isinstance(t, int) and not isinstance(t, bool) for t in titles):
            raise RequestError(REQUEST_VALIDATION_ERROR, "titleList", "titleList must list title ids")
        self._titles.see(user_id, titles)
        return {"updateNewTitleFlagClear": True}


def _empty_profile():
    """A profile record with every field the client reads at its empty value."""
    record = {name: 0 for name in (
        "titleMstId", "star", "isTwitterOpen", "isTwitter", "twitterId", "isTwitterFollowed", "followerNum",
        "lastLoginTime", "helperMemberId", "helperMemberLevel", "helperPassiveSkillLevel", "weeklyHighScore",
        "highScore", "totalPlay", "highestChain", "highestCombo", "highestComa", "highestShowTime",
        "highestActiveSkill", "highestBomb", "memberCount", "cardCollectionCount", "cardCollectionMaxCount",
        "isMyTwitter", "isFollow", "isBlock", "twitterErrorCode", "errCode")}
    record.update(name="", twitterName="", twitterIconUrl="", twitterScreenName="", favoriteCardList=[],
                  clearCountList={"stage": [], "secret": [], "ex": []})
    return record


def register(router, commands, context):
    titles = Titles(context.store)
    served = ProfileApi(context.player_api, titles)
    serve_paths(context, ((GET_PROFILE, served.get_profile), (GET_TITLE, served.get_title),
                          (CHANGE_TITLE, served.change_title),
                          (UPDATE_NEW_TITLE_FLAG_CLEAR, served.update_new_title_flag_clear)))
    context.home.earned_titles = titles.just_earned
    commands["profile_titles"] = lambda command: {"titles": titles.titles(int(command["userId"]))}
    commands["profile_earn_titles"] = lambda command: titles.earn(
        int(command["userId"]), [int(title) for title in command["titles"]]) or {}
    clear_players = commands["player_clear"]

    def clear(command):
        titles.clear()
        return clear_players(command)
    commands["player_clear"] = clear
