"""Finding other players: by their player id, through the account's linked social network, and following
many of them at once, answered from the player store (players.py) over the sample players of friends.py.
A player's player id is its user id.

  /api/friend/get_user_data_by_player_id  payload {"playerId": "<decimal text>", "accessToken"?, ...}
      -> {"getUserDataByPlayerId": {"userId", "userBaseData": profile record, "twitterErrorCode": 200}}
      A sample player or the account itself. An id that is no canonical decimal or names no one is still
      a success, carrying {"error": {"code": NOT_FOUND_CODE}} beside an empty record, as the server does.
      A payload without a text playerId is refused with REQUEST_VALIDATION_ERROR.
  /api/friend/add_follow                  payload {"followIdList": [int], "twitterId"?, ...}
      -> {"addFollow": {"result": true, "num", "followIdList": [int]}}
      Follows the sample players named that the account neither follows (friends.FOLLOWS or an earlier
      add_follow) nor blocks; num and followIdList tell the ones followed now. Unknown ids are skipped.
      A list that is not a list of integers is refused with REQUEST_VALIDATION_ERROR.
  /api/twitter/search_twitter_link_user   payload {"accessToken", "accessTokenSecret", "twitterId"}
      -> {"searchTwitterLinkUser": {"memberList": [found player], "followCount", "twitterErrorCode"}}
      The sample players of FOUND_BY_SNS when the account is linked (players.py), with twitterErrorCode
      200 or the one scripted; an account not linked gets an empty list and TWITTER_NOT_LINKED.
      followCount counts the found players the account follows.
  GET /sns_icon/<name>.png                the found players' account pictures on this host: small PNGs,
      one that is no picture at all (BROKEN_ICON) and one above a MiB (OVERSIZED_ICON).

  A found player: {"userId", "name", "lastLoginTime", "star", "supportDataId", "memberLevel", "titleId",
                   "isTwitter", "twitterName", "twitterIconUrl"}.

Commands (see server.py for the protocol):
  {"cmd": "friend_search_twitter_error", "code": 401}   the code the next searches answer with (200 again
                                                         when code is left out)
  {"cmd": "friend_search_follows", "userId": 100001}    -> {"follows": [int]} the ones add_follow followed
"""

import struct
import time
import zlib

import friends
from players import REQUEST_VALIDATION_ERROR, RequestError, payload_of, serve_paths
from profile import TWITTER_OK, _empty_profile
from routes import Answer

NOT_FOUND_CODE = 1
TWITTER_NOT_LINKED = 401
FOLLOWED_LIST = "search_followed"
ICON_PREFIX = "/sns_icon/"
BROKEN_ICON = "broken"
OVERSIZED_ICON = "oversized"
OVERSIZED_BYTES = 1024 * 1024 + 4096
# userId: (name on the social network, picture)
FOUND_BY_SNS = {
    200001: ("aoi_sns", "aoi"),
    200005: ("yui_sns", "yui"),
    200006: ("kana_sns", BROKEN_ICON),
    200008: ("nagi_sns", OVERSIZED_ICON),
}
ICON_COLOURS = {"aoi": (236, 96, 140), "yui": (90, 170, 230)}
ICON_SIDE = 48
PROFILE_SCORE_MAX = 2 ** 31 - 1  # the profile record's scores are 32-bit, the ranking's are not


def _png(rgb, side=ICON_SIDE):
    """A plain square of one colour, small enough to write by hand."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + bytes(rgb) * side for _ in range(side))
    header = struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def icon_body(name):
    """The bytes served for a picture name, or None for a name not served."""
    if name == BROKEN_ICON:
        return b"this is no picture"
    if name == OVERSIZED_ICON:
        return _png((0, 0, 0), 8) + b"\x00" * OVERSIZED_BYTES
    colour = ICON_COLOURS.get(name)
    return _png(colour) if colour else None


def serve_icon(request):
    name = request.path[len(ICON_PREFIX):]
    body = icon_body(name[:-len(".png")]) if name.endswith(".png") else None
    if body is None:
        return Answer(status=404, headers=[("Content-Type", "text/plain")], body=b"not found")
    return Answer(headers=[("Content-Type", "image/png")], body=body)


def _parsed_player_id(text):
    """The id a canonical decimal text names, or None: the client sends the parsed value."""
    if not isinstance(text, str) or not text.isascii() or not text.lstrip("-").isdigit():
        return None
    value = int(text)
    return value if str(value) == text and -2 ** 31 <= value < 2 ** 31 else None


class FriendSearch:
    def __init__(self, api, clock=time.time):
        self._api = api
        self._players = api.players
        self._clock = clock
        self.twitter_error = TWITTER_OK

    def _followed(self, account):
        return set(friends.FOLLOWS) | set(self._players.listed(account, FOLLOWED_LIST))

    def follows_added(self, account):
        return self._players.listed(account, FOLLOWED_LIST)

    def _sample_profile(self, account, user_id):
        name, star, member, level, title, score, away, twitter, _ = friends.SAMPLE_PLAYERS[user_id]
        return dict(_empty_profile(), name=name, star=star, titleMstId=title, helperMemberId=member,
                    helperMemberLevel=level, helperPassiveSkillLevel=1, highScore=min(score, PROFILE_SCORE_MAX),
                    weeklyHighScore=min(score, PROFILE_SCORE_MAX),
                    lastLoginTime=int(self._clock()) - away, isTwitter=twitter,
                    isFollow=int(user_id in self._followed(account)), isBlock=int(user_id in friends.BLOCKS),
                    followerNum=len(friends.FOLLOWERS), twitterErrorCode=TWITTER_OK)

    def _own_profile(self, account):
        record = self._players.account(account)
        return dict(_empty_profile(), name=record["name"], twitterErrorCode=TWITTER_OK)

    def user_data_by_player_id(self, container, request):
        account = self._api.user(container, request)
        text = (payload_of(container) or {}).get("playerId")
        if not isinstance(text, str):
            raise RequestError(REQUEST_VALIDATION_ERROR, "playerId", "playerId must be a text")
        player_id = _parsed_player_id(text)
        if player_id in friends.SAMPLE_PLAYERS:
            profile = self._sample_profile(account, player_id)
        elif player_id == account:
            profile = self._own_profile(account)
        else:
            return {"getUserDataByPlayerId": {"userId": 0, "userBaseData": _empty_profile(), "twitterErrorCode": 0},
                    "error": {"code": NOT_FOUND_CODE}}
        return {"getUserDataByPlayerId": {"userId": player_id, "userBaseData": profile,
                                          "twitterErrorCode": TWITTER_OK}}

    def add_follow(self, container, request):
        account = self._api.user(container, request)
        ids = (payload_of(container) or {}).get("followIdList")
        if not isinstance(ids, list) or not all(isinstance(i, int) and not isinstance(i, bool) for i in ids):
            raise RequestError(REQUEST_VALIDATION_ERROR, "followIdList", "followIdList must list user ids")
        followed = self._followed(account)
        now = [user_id for user_id in dict.fromkeys(ids) if user_id in friends.SAMPLE_PLAYERS
               and user_id not in followed and user_id not in friends.BLOCKS
               and len(followed) < friends.FOLLOW_LIMIT and self._players.add_listed(account, FOLLOWED_LIST, user_id)]
        return {"addFollow": {"result": True, "num": len(now), "followIdList": now}}

    def _found(self, user_id, icon_base):
        name, star, member, level, title, _, away, twitter, _ = friends.SAMPLE_PLAYERS[user_id]
        twitter_name, icon = FOUND_BY_SNS[user_id]
        return {"userId": user_id, "name": name, "lastLoginTime": int(self._clock()) - away, "star": star,
                "supportDataId": member, "memberLevel": level, "titleId": title, "isTwitter": twitter,
                "twitterName": twitter_name, "twitterIconUrl": "%s%s%s.png" % (icon_base, ICON_PREFIX, icon)}

    def search_twitter_link_user(self, container, request):
        account = self._api.user(container, request)
        if self._players.twitter_link(account) is None:
            return {"searchTwitterLinkUser": {"memberList": [], "followCount": 0,
                                              "twitterErrorCode": TWITTER_NOT_LINKED}}
        host = request.header("Host") if request is not None else None
        icon_base = "https://%s" % (host or "127.0.0.1")
        followed = self._followed(account)
        return {"searchTwitterLinkUser": {
            "memberList": [self._found(user_id, icon_base) for user_id in FOUND_BY_SNS],
            "followCount": sum(1 for user_id in FOUND_BY_SNS if user_id in followed),
            "twitterErrorCode": self.twitter_error}}


def register(router, commands, context):
    search = FriendSearch(context.player_api)
    serve_paths(context, (("/api/friend/get_user_data_by_player_id", search.user_data_by_player_id),
                          ("/api/friend/add_follow", search.add_follow),
                          ("/api/twitter/search_twitter_link_user", search.search_twitter_link_user)))
    router.add_prefix(ICON_PREFIX, serve_icon)

    def twitter_error(command):
        search.twitter_error = int(command.get("code", TWITTER_OK))
        return {}
    commands["friend_search_twitter_error"] = twitter_error
    commands["friend_search_follows"] = lambda command: {"follows": search.follows_added(int(command["userId"]))}
