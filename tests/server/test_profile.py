"""Unit tests of the local server's own profile and titles (python3 -m unittest in this folder)."""

import os
import tempfile
import unittest

import players
import plays
import profile


class ProfileTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        path = os.path.join(self.folder.name, "players.sqlite3")
        self.store = players.Players(path, players.sample_player.load(players.CONTENT_ROOT))
        self.api = players.PlayerApi(self.store, {"s1": 100001, "s2": 100002}.get)
        self.titles = profile.Titles(path)
        self.profile = profile.ProfileApi(self.api, self.titles)

    def tearDown(self):
        self.folder.cleanup()

    def call(self, handler, payload, session="s1"):
        return players.answering(handler)({"sessionId": session, "payload": payload}, None)

    def titles_of(self, session="s1"):
        return {t["titleMstId"]: t for t in self.call(self.profile.get_title, {}, session)["payload"]["getTitle"]["titles"]}

    def test_the_sample_account_owns_some_titles_new_and_seen_and_shows_one(self):
        titles = self.titles_of()
        self.assertEqual(sorted(t for t, entry in titles.items() if entry["isGet"]), [1, 2, 4, 7])
        self.assertEqual([t for t, entry in titles.items() if entry["isMain"]], [1])
        self.assertEqual(sorted(t for t, e in titles.items() if e["isGet"] and not e["isConfirm"]), [2, 4])
        self.assertEqual(titles[5]["process"], 1200)

    def test_a_shown_title_must_be_owned_and_a_refusal_changes_nothing(self):
        self.assertEqual(self.call(self.profile.change_title, {"changeTitle": 4})["payload"], {"changeTitle": True})
        for name, payload, code in [("not owned", {"changeTitle": 5}, players.NOT_OWNED),
                                    ("no master row", {"changeTitle": 99}, players.NOT_OWNED),
                                    ("no title", {}, players.REQUEST_VALIDATION_ERROR)]:
            with self.subTest(name):
                self.assertEqual(self.call(self.profile.change_title, payload)["errors"][0]["code"], code)
        self.assertEqual([t for t, e in self.titles_of().items() if e["isMain"]], [4])
        self.assertEqual([t for t, e in self.titles_of("s2").items() if e["isMain"]], [1], "each account its own")

    def test_new_marks_clear_for_owned_titles_only_all_or_nothing(self):
        for name, payload in [("empty", {"titleList": []}), ("one not owned", {"titleList": [2, 5]}),
                              ("not a list", {"titleList": 2})]:
            with self.subTest(name):
                self.assertEqual(self.call(self.profile.update_new_title_flag_clear, payload)["errors"][0]["code"],
                                 players.REQUEST_VALIDATION_ERROR)
        self.assertEqual(self.titles_of()[2]["isConfirm"], 0, "a refused list marks nothing")
        answer = self.call(self.profile.update_new_title_flag_clear, {"titleList": [4, 2]})
        self.assertEqual(answer["payload"], {"updateNewTitleFlagClear": True})
        self.assertTrue(all(e["isConfirm"] for e in self.titles_of().values() if e["isGet"]))

    def test_earned_titles_are_owned_and_new_and_told_once(self):
        self.titles.earn(100001, [1, 5, 6])
        titles = self.titles_of()
        self.assertEqual([(titles[t]["isGet"], titles[t]["isConfirm"]) for t in (1, 5, 6)], [(1, 0)] * 3)
        self.assertEqual(self.titles.just_earned(100002), [])
        self.assertEqual(self.titles.just_earned(100001), [1, 5, 6])
        self.assertEqual(self.titles.just_earned(100001), [], "told once")

    def test_the_own_profile_tells_the_account_as_stored(self):
        self.store.set_name(100001, "Kai")
        self.call(self.profile.change_title, {"changeTitle": 2})
        self.store.set_twitter_link(100001, "42")
        self.store.set_twitter_public(100001, True)
        self.store.set_favorite_card(100001, 2, self.store.cards(100001)[0]["cardMstId"], False)
        own = self.call(self.profile.get_profile, {"profileId": 100001})["payload"]["getProfile"]
        self.assertEqual((own["name"], own["titleMstId"]), ("Kai", 2))
        self.assertEqual((own["isMyTwitter"], own["isTwitter"], own["isTwitterOpen"], own["twitterErrorCode"]),
                         (1, 1, 1, 200))
        self.assertEqual([slot["favoriteId"] for slot in own["favoriteCardList"]], [2])
        self.assertEqual(own["helperMemberId"], self.store.helper(100001))
        self.assertGreater(own["cardCollectionMaxCount"], own["cardCollectionCount"])
        unlinked = self.call(self.profile.get_profile, {"profileId": 100002}, "s2")["payload"]["getProfile"]
        self.assertEqual((unlinked["isMyTwitter"], unlinked["isTwitter"]), (0, 0))

    def test_another_profile_is_the_lenders_or_refused(self):
        lender = self.call(self.profile.get_profile, {"profileId": plays.STAND_IN_LENDER["userId"]})
        self.assertEqual(lender["payload"]["getProfile"]["name"], plays.STAND_IN_LENDER["userName"])
        for name, payload in [("another account", {"profileId": 100002}), ("no id", {})]:
            with self.subTest(name):
                self.assertEqual(self.call(self.profile.get_profile, payload)["errors"][0]["code"],
                                 players.REQUEST_VALIDATION_ERROR)

    def test_requests_without_a_session_are_refused(self):
        for handler in (self.profile.get_title, self.profile.get_profile, self.profile.change_title):
            with self.subTest(handler.__name__):
                answer = players.answering(handler)({"payload": {"profileId": 1, "changeTitle": 1}}, None)
                self.assertEqual(answer["errors"][0]["code"], players.USER_NOT_FOUND)


if __name__ == "__main__":
    unittest.main()
