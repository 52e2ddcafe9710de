"""The friend lists and hearts to friends, answered from the player store (players.py) over a sample social
graph that every account shares: the players it follows (at most FOLLOW_LIMIT), those who follow it and those
it blocked, with high scores above 2^32 among them.

  /api/friend/get_follow_data     -> {"getFollowData": {"follow": [player], "isMyTwitter": 0, "lastSendTime",
                                      "count": {"follow", "follower", "block"}, "errCode": 0}}
      The followed players in the graph's order; the player's own row is the client's to add.
  /api/friend/get_follower_data   -> {"getFollowerData": {"follower": [player], "isMyTwitter": 0, "errCode": 0}}
  /api/friend/get_block_data      -> {"getBlockData": {"block": [player], "isMyTwitter": 0, "errCode": 0}}
  /api/friend/send_heart          payload {"targetIdList": [int]}
                                  -> {"sendHeart": {"resultCode": 1, "resultNum", "sendHeart": true}}
      One heart to each followed player named who has had none from the account today (server day);
      resultNum counts the hearts sent, and the names that took none (not followed, sent to today) are
      skipped. A list that is not a list of integers is refused with REQUEST_VALIDATION_ERROR.

  A player: {"userId", "name", "lastLoginTime", "star", "supportDataId", "memberLevel", "skillPassiveLevel",
             "titleId", "highScore", "isTwitter", "isTwitterFollowed", "lifeSend", "lifeSendLatency",
             "isFollower"}; lifeSend is 1 while a heart can go to the player today, isFollower 1 when the
             player follows the account back. Logins lie the graph's offsets before the request.

A path a test has scripted is answered from the script instead (api.py): a logical error, a cancel, a delay."""

import time

from players import REQUEST_VALIDATION_ERROR, RequestError, payload_of, serve_paths

FOLLOW_LIMIT = 100
DAY_SECONDS = 86400
HEART_SENT_LIST = "heart_sent:%d"  # the account's players given a heart on that server day
ABOVE_32_BITS = 2 ** 32

# userId: (name, star, supportDataId, memberLevel, titleId, highScore, seconds since the login, isTwitter,
# isTwitterFollowed)
SAMPLE_PLAYERS = {
    200001: ("Aoi", 48, 20001201, 32, 2, ABOVE_32_BITS + 5000, 3600, 1, 1),
    200002: ("Sora", 61, 20001203, 40, 3, ABOVE_32_BITS + 5000, 600, 0, 0),
    200003: ("Rin", 35, 20001202, 25, 0, 1234567, 2 * DAY_SECONDS, 0, 0),
    200004: ("Mei", 12, 20001203, 8, 1, 0, 5 * 60, 0, 0),
    200005: ("Yui", 22, 20001202, 15, 0, 0, 7200, 1, 0),
    200006: ("Kana", 30, 20001201, 20, 2, 880000, 3 * DAY_SECONDS, 0, 0),
    200007: ("Hana", 18, 20001202, 12, 0, 0, DAY_SECONDS, 0, 0),
    200008: ("Nagi", 27, 20001203, 18, 1, 0, 4 * 3600, 0, 0),
}
FOLLOWS = (200001, 200002, 200003, 200004)
FOLLOWERS = (200001, 200003, 200005, 200006)
BLOCKS = (200007, 200008)


class Friends:
    def __init__(self, api, clock=time.time, follows=FOLLOWS, followers=FOLLOWERS, blocks=BLOCKS):
        self._api = api
        self._players = api.players
        self._clock = clock
        self._follows = tuple(follows)[:FOLLOW_LIMIT]
        self._followers = tuple(followers)
        self._blocks = tuple(blocks)

    def _today(self):
        return HEART_SENT_LIST % (int(self._clock()) // DAY_SECONDS)

    def _player(self, user_id, sent):
        name, star, member, level, title, score, away, twitter, twitter_followed = SAMPLE_PLAYERS[user_id]
        return {"userId": user_id, "name": name, "lastLoginTime": int(self._clock()) - away, "star": star,
                "supportDataId": member, "memberLevel": level, "skillPassiveLevel": 1, "titleId": title,
                "highScore": score, "isTwitter": twitter, "isTwitterFollowed": twitter_followed,
                "lifeSend": 0 if user_id in sent else 1, "lifeSendLatency": 0,
                "isFollower": 1 if user_id in self._followers else 0}

    def _listed(self, account, ids):
        sent = set(self._players.listed(account, self._today()))
        return [self._player(user_id, sent) for user_id in ids]

    def follow_data(self, container, request):
        account = self._api.user(container, request)
        return {"getFollowData": {
            "follow": self._listed(account, self._follows), "isMyTwitter": 0, "lastSendTime": 0,
            "count": {"follow": len(self._follows), "follower": len(self._followers), "block": len(self._blocks)},
            "errCode": 0}}

    def follower_data(self, container, request):
        account = self._api.user(container, request)
        return {"getFollowerData": {"follower": self._listed(account, self._followers), "isMyTwitter": 0,
                                    "errCode": 0}}

    def block_data(self, container, request):
        account = self._api.user(container, request)
        return {"getBlockData": {"block": self._listed(account, self._blocks), "isMyTwitter": 0, "errCode": 0}}

    def send_heart(self, container, request):
        account = self._api.user(container, request)
        targets = (payload_of(container) or {}).get("targetIdList")
        if not isinstance(targets, list) or not all(isinstance(t, int) and not isinstance(t, bool) for t in targets):
            raise RequestError(REQUEST_VALIDATION_ERROR, "targetIdList", "targetIdList must list user ids")
        today = self._today()
        sent = sum(1 for target in dict.fromkeys(targets)
                   if target in self._follows and self._players.add_listed(account, today, target))
        return {"sendHeart": {"resultCode": 1, "resultNum": sent, "sendHeart": True}}


def register(router, commands, context):
    friends = Friends(context.player_api)
    serve_paths(context, (("/api/friend/get_follow_data", friends.follow_data),
                          ("/api/friend/get_follower_data", friends.follower_data),
                          ("/api/friend/get_block_data", friends.block_data),
                          ("/api/friend/send_heart", friends.send_heart)))
