"""Unit tests of the local server's player data (python3 -m unittest in this folder)."""

import os
import sqlite3
import tempfile
import unittest

import players
from routes import Request


class PlayersTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.folder.name, "players.sqlite3")
        self.sessions = {"s1": 100001, "s2": 100002}
        self.store = players.Players(self.path, players.sample_player.load(players.CONTENT_ROOT))
        self.api = players.PlayerApi(self.store, self.sessions.get)
        self.get = players.answering(self.api.get_tutorial)
        self.update = players.answering(self.api.update_tutorial)
        self.pool = players.first_draw_pool(players.CONTENT_ROOT)
        self.draw = players.answering(
            players.PlayerApi(self.store, self.sessions.get, [self.pool[0], self.pool[1]]).play_gacha)

    def tearDown(self):
        self.folder.cleanup()

    def test_a_new_account_starts_as_the_sample_player(self):
        player = self.store.player(100001)
        self.assertEqual(player["tutorial"], {"process": 0, "isClear": False, "isStageClear": False})
        self.assertEqual(player["gold"], 30000)
        self.assertEqual(player["hearts"]["count"], player["hearts"]["max"])
        self.assertEqual(player["members"], [20001201, 20001202, 20001203])
        self.assertEqual(player["teams"], [{"team": 1, "members": [20001201, 20001202, 20001203]}])

    def test_the_sample_tutorial_changes_the_accounts_made_after_it_alone(self):
        self.store.player(100001)
        self.store.set_sample_tutorial(6, True, True)
        self.assertEqual(self.store.player(100002)["tutorial"], {"process": 6, "isClear": True, "isStageClear": True})
        self.assertEqual(self.store.player(100001)["tutorial"]["process"], 0)
        self.assertEqual(self.store.player(100002)["members"], [20001201, 20001202, 20001203])
        with self.assertRaises(ValueError):
            self.store.set_sample_tutorial(7, False, False)

    def test_an_update_is_kept_in_the_file_for_its_account_alone(self):
        answer = self.update({"sessionId": "s1", "userId": 100002, "payload": {"process": 5, "isClear": 0}}, None)
        self.assertEqual(answer, {"payload": {"updateUserTutorialData": True}})
        self.assertEqual(self.get({"sessionId": "s2"}, None)["payload"]["getUserTutorialData"]["process"], 0,
                         "the session names the account, not the user id the request claims")
        with sqlite3.connect(self.path) as db:
            self.assertEqual(db.execute("SELECT process, is_clear FROM tutorial WHERE user_id = 100001").fetchone(),
                             (5, 0))

    def test_the_empty_request_is_tied_to_its_account_by_the_login_cookie(self):
        self.store.set_tutorial(100002, 4, False)
        request = Request("POST", players.GET_TUTORIAL, [("Cookie", "other=1; PHPSESSID=s2")], b"")
        self.assertEqual(self.get(None, request)["payload"]["getUserTutorialData"]["process"], 4)
        request = Request("POST", players.GET_TUTORIAL, [("Cookie", "PHPSESSID=s2")], b"")
        self.assertEqual(self.get({"sessionId": "s1"}, request)["payload"]["getUserTutorialData"]["process"], 0,
                         "a container's own session comes first")

    def test_requests_without_a_session_or_a_progress_are_refused(self):
        cases = [
            ("no session", self.get, {"payload": {}}, players.USER_NOT_FOUND),
            ("an unknown session", self.get, {"sessionId": "s9"}, players.USER_NOT_FOUND),
            ("an empty body", self.update, None, players.USER_NOT_FOUND),
            ("no process", self.update, {"sessionId": "s1", "payload": {"isClear": 0}},
             players.REQUEST_VALIDATION_ERROR),
            ("a text process", self.update, {"sessionId": "s1", "payload": {"process": "5", "isClear": 0}},
             players.REQUEST_VALIDATION_ERROR),
            ("a step past the end", self.update, {"sessionId": "s1", "payload": {"process": 7, "isClear": 0}},
             players.REQUEST_VALIDATION_ERROR),
            ("a clear flag of 2", self.update, {"sessionId": "s1", "payload": {"process": 6, "isClear": 2}},
             players.REQUEST_VALIDATION_ERROR),
        ]
        for name, call, container, code in cases:
            with self.subTest(name):
                self.assertEqual(call(container, None)["errors"][0]["code"], code)
        self.assertEqual(self.store.tutorial(100001)["process"], 0, "no refused update is stored")

    def test_the_first_draw_buys_the_next_pool_member_the_account_lacks(self):
        first = self.draw({"sessionId": "s1", "payload": {"gachaId": players.TUTORIAL_DRAW}}, None)
        self.assertEqual(first["payload"]["playGacha"]["memberId"], self.pool[0])
        player = self.store.player(100001)
        self.assertEqual(player["gold"], 30000 - players.TUTORIAL_DRAW_PRICE)
        self.assertEqual(player["members"], [20001201, 20001202, 20001203, self.pool[0]])
        self.assertEqual(self.store.player(100002)["gold"], 30000, "the other account keeps its gold")

        with sqlite3.connect(self.path) as db:
            db.execute("UPDATE account SET gold = ? WHERE user_id = 100001", (players.TUTORIAL_DRAW_PRICE,))
        again = self.draw({"sessionId": "s1", "payload": {"gachaId": players.TUTORIAL_DRAW}}, None)
        self.assertEqual(again["payload"]["playGacha"]["memberId"], self.pool[1], "an owned member is passed over")
        self.assertEqual(self.store.player(100001)["gold"], 0)

    def test_draws_the_player_data_cannot_answer_are_refused_and_change_nothing(self):
        with sqlite3.connect(self.path) as db:
            self.store.player(100002)
            db.execute("UPDATE account SET gold = ? WHERE user_id = 100002", (players.TUTORIAL_DRAW_PRICE - 1,))
        cases = [
            ("another draw", {"sessionId": "s1", "payload": {"gachaId": 11}}, players.NO_SUCH_DRAW, 100001),
            ("no draw id", {"sessionId": "s1", "payload": {}}, players.REQUEST_VALIDATION_ERROR, 100001),
            ("no session", {"payload": {"gachaId": players.TUTORIAL_DRAW}}, players.USER_NOT_FOUND, 100001),
            ("a gold short of the price", {"sessionId": "s2", "payload": {"gachaId": players.TUTORIAL_DRAW}},
             players.GOLD_SHORT, 100002),
        ]
        for name, container, code, user_id in cases:
            with self.subTest(name):
                before = self.store.player(user_id)
                self.assertEqual(self.draw(container, None)["errors"][0]["code"], code)
                self.assertEqual(self.store.player(user_id), before)
        with sqlite3.connect(self.path) as db:
            db.execute("UPDATE account SET gold = 90000 WHERE user_id = 100001")
        for _ in range(2):
            self.draw({"sessionId": "s1", "payload": {"gachaId": players.TUTORIAL_DRAW}}, None)
        self.assertEqual(self.draw({"sessionId": "s1", "payload": {"gachaId": players.TUTORIAL_DRAW}}, None)
                         ["errors"][0]["code"], players.POOL_OWNED, "the whole pool owned")


if __name__ == "__main__":
    unittest.main()
