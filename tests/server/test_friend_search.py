"""Unit tests of the search by player id, the social-network search and following many players at once
(python3 -m unittest)."""

import struct
import unittest
import zlib

import friend_search
import friends
import players
from routes import Request
from test_plays import PlayerDataFixture


class FriendSearchTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.search = friend_search.FriendSearch(self.api, clock=lambda: 1767600000)

    def by_id(self, text):
        return self.call(self.search.user_data_by_player_id, {"playerId": text})["payload"]

    def follow(self, ids, session="s1"):
        return self.call(self.search.add_follow, {"followIdList": ids}, session)["payload"]["addFollow"]

    def found(self):
        return self.call(self.search.search_twitter_link_user,
                         {"accessToken": "t", "accessTokenSecret": "s", "twitterId": "9"})["payload"][
            "searchTwitterLinkUser"]

    def test_an_id_names_a_sample_player_or_the_account_and_anything_else_is_a_success_with_error(self):
        found = self.by_id("200002")
        self.assertNotIn("error", found)
        record = found["getUserDataByPlayerId"]
        self.assertEqual((record["userId"], record["userBaseData"]["name"]), (200002, "Sora"))
        self.assertEqual(record["userBaseData"]["isFollow"], 1)
        self.assertEqual(record["userBaseData"]["highScore"], friend_search.PROFILE_SCORE_MAX)
        self.assertEqual(self.by_id("200005")["getUserDataByPlayerId"]["userBaseData"]["isFollow"], 0)
        self.assertEqual(self.by_id("100001")["getUserDataByPlayerId"]["userId"], 100001)
        for text in ("12", "+200002", " 200002", "0200002", "2147483648", "", "12a", "-0"):
            with self.subTest(text=text):
                answer = self.by_id(text)
                self.assertEqual(answer["error"], {"code": friend_search.NOT_FOUND_CODE})
                self.assertEqual(answer["getUserDataByPlayerId"]["userId"], 0)
        self.assertEqual(self.error_code(self.search.user_data_by_player_id, {"playerId": 200002}),
                         players.REQUEST_VALIDATION_ERROR)

    def test_following_a_list_follows_only_the_players_not_yet_followed_nor_blocked(self):
        followed = self.follow([200001, 200005, 200006])
        self.assertEqual((followed["num"], followed["followIdList"]), (2, [200005, 200006]))
        again = self.follow([200005, 200007, 999, 200008, 200008])
        self.assertEqual((again["num"], again["followIdList"]), (0, []))
        self.assertEqual(self.follow([200005], session="s2")["num"], 1)
        self.assertEqual(self.search.follows_added(100001), [200005, 200006])
        self.assertEqual(self.by_id("200006")["getUserDataByPlayerId"]["userBaseData"]["isFollow"], 1)
        for wrong in ("200001", [True], ["1"], None):
            with self.subTest(wrong=wrong):
                self.assertEqual(self.error_code(self.search.add_follow, {"followIdList": wrong}),
                                 players.REQUEST_VALIDATION_ERROR)

    def test_the_social_search_answers_the_found_players_only_to_a_linked_account(self):
        self.assertEqual(self.found(), {"memberList": [], "followCount": 0,
                                        "twitterErrorCode": friend_search.TWITTER_NOT_LINKED})
        self.store.set_twitter_link(100001, "9")
        found = self.found()
        self.assertEqual([p["userId"] for p in found["memberList"]], list(friend_search.FOUND_BY_SNS))
        self.assertEqual((found["followCount"], found["twitterErrorCode"]), (1, 200))
        self.assertTrue(all(p["twitterIconUrl"].startswith("https://") for p in found["memberList"]))
        self.follow([200005])
        self.assertEqual(self.found()["followCount"], 2)
        self.search.twitter_error = 89
        self.assertEqual(self.found()["twitterErrorCode"], 89)

    def test_the_pictures_are_pngs_but_the_broken_and_the_oversized_one(self):
        def get(name):
            return friend_search.serve_icon(Request("GET", friend_search.ICON_PREFIX + name, [], b""))
        picture = get("aoi.png")
        self.assertEqual(picture.status, 200)
        width, height = struct.unpack(">II", picture.body[16:24])
        self.assertEqual((width, height), (friend_search.ICON_SIDE, friend_search.ICON_SIDE))
        idat = picture.body[33 + 8:]
        self.assertEqual(len(zlib.decompress(idat[:struct.unpack(">I", picture.body[33:37])[0]])),
                         friend_search.ICON_SIDE * (1 + 3 * friend_search.ICON_SIDE))
        self.assertFalse(get("broken.png").body.startswith(b"\x89PNG"))
        self.assertGreater(len(get("oversized.png").body), 1024 * 1024)
        self.assertEqual(get("nobody.png").status, 404)
        self.assertEqual(get("aoi").status, 404)


if __name__ == "__main__":
    unittest.main()
