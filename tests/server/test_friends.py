"""Unit tests of the friend lists and the hearts to friends over the sample social graph
(python3 -m unittest)."""

import unittest

import friends
import players
from test_plays import PlayerDataFixture

NOW = 1767600000  # a Monday, 08:00 server time


class FriendsTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.now = NOW
        self.friends = friends.Friends(self.api, clock=lambda: self.now)

    def follow(self, session="s1"):
        return self.call(self.friends.follow_data, {}, session)["payload"]["getFollowData"]

    def send(self, targets, session="s1"):
        return self.call(self.friends.send_heart, {"targetIdList": targets}, session)["payload"]["sendHeart"]

    def test_the_lists_come_from_the_graph_with_their_counts_and_big_scores(self):
        follow = self.follow()
        self.assertEqual([p["userId"] for p in follow["follow"]], list(friends.FOLLOWS))
        self.assertEqual(follow["count"], {"follow": 4, "follower": 4, "block": 2})
        self.assertGreater(max(p["highScore"] for p in follow["follow"]), 2 ** 32)
        self.assertTrue(all(p["lifeSend"] == 1 for p in follow["follow"]))
        self.assertEqual({p["userId"]: p["isFollower"] for p in follow["follow"]},
                         {200001: 1, 200002: 0, 200003: 1, 200004: 0})
        aoi = follow["follow"][0]
        self.assertEqual(aoi["lastLoginTime"], NOW - 3600)
        followers = self.call(self.friends.follower_data)["payload"]["getFollowerData"]
        self.assertEqual([p["userId"] for p in followers["follower"]], list(friends.FOLLOWERS))
        blocks = self.call(self.friends.block_data)["payload"]["getBlockData"]
        self.assertEqual([p["userId"] for p in blocks["block"]], list(friends.BLOCKS))

    def test_a_heart_goes_once_a_day_to_followed_players_of_that_account_only(self):
        sent = self.send([200001, 200002, 200005, 200001])
        self.assertEqual(sent, {"resultCode": 1, "resultNum": 2, "sendHeart": True},
                         "a follower not followed and a name twice take no heart")
        after = {p["userId"]: p["lifeSend"] for p in self.follow()["follow"]}
        self.assertEqual(after, {200001: 0, 200002: 0, 200003: 1, 200004: 1})
        self.assertEqual(self.send([200001, 200003])["resultNum"], 1, "the one already sent to is skipped")
        self.assertTrue(all(p["lifeSend"] == 1 for p in self.follow("s2")["follow"]), "the other account sent none")
        self.assertEqual(self.send([])["resultNum"], 0)
        self.now += friends.DAY_SECONDS
        self.assertTrue(all(p["lifeSend"] == 1 for p in self.follow()["follow"]), "a new day, a new heart")

    def test_a_malformed_send_is_refused_and_changes_nothing(self):
        for targets in (None, "200001", [200001, "x"], [True]):
            self.assertEqual(self.error_code(self.friends.send_heart, {"targetIdList": targets}),
                             players.REQUEST_VALIDATION_ERROR, targets)
        self.assertTrue(all(p["lifeSend"] == 1 for p in self.follow()["follow"]))

    def test_the_follows_stop_at_the_limit(self):
        many = friends.Friends(self.api, clock=lambda: self.now, follows=[200001] * 150)
        self.assertEqual(len(self.call(many.follow_data)["payload"]["getFollowData"]["follow"]), friends.FOLLOW_LIMIT)


if __name__ == "__main__":
    unittest.main()
