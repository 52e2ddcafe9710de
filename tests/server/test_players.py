"""Unit tests of the local server's player data (python3 -m unittest in this folder)."""

import os
import sqlite3
import tempfile
import time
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

    def test_a_name_the_game_takes_is_kept_and_any_other_refused(self):
        rename = players.answering(self.api.change_name)
        self.assertEqual(rename({"sessionId": "s1", "payload": {"changeName": "ブレバント"}}, None),
                         {"payload": {"changeName": True}})
        self.assertEqual(self.store.account(100001)["name"], "ブレバント")
        for name, payload in (("blank", {"changeName": " \u3000 "}), ("eleven long", {"changeName": "a" * 11}),
                              ("none", {}), ("a number", {"changeName": 5})):
            with self.subTest(name):
                self.assertEqual(rename({"sessionId": "s1", "payload": payload}, None)["errors"][0]["code"],
                                 players.REQUEST_VALIDATION_ERROR)
        self.assertEqual(rename({"sessionId": "s1", "payload": {"changeName": "😀" * 6}}, None)["errors"][0]["code"],
                         players.REQUEST_VALIDATION_ERROR, "six emoji are twelve code units, not six")
        self.assertEqual(self.store.account(100001)["name"], "ブレバント", "no refused name is kept")

    def test_the_social_network_link_is_kept_shown_or_hidden_and_released(self):
        call = lambda handler, payload: players.answering(handler)({"sessionId": "s1", "payload": payload}, None)
        refused = lambda answer: answer["errors"][0]["code"]
        link = {"twitterId": "9001", "accessToken": "t", "accessTokenSecret": "s"}
        self.assertEqual(refused(call(self.api.status_change_twitter, {"isTwitterOpen": 1})),
                         players.REQUEST_VALIDATION_ERROR, "nothing linked to show")
        for name in link:
            with self.subTest(without=name):
                self.assertEqual(refused(call(self.api.regist_twitter, dict(link, **{name: ""}))),
                                 players.REQUEST_VALIDATION_ERROR)
        self.assertIsNone(self.store.twitter_link(100001), "no refused link is kept")

        self.assertEqual(call(self.api.regist_twitter, link)["payload"], {"registTwitter": True, "twitterErrorCode": 200})
        self.assertEqual(self.store.twitter_link(100001), {"twitterId": "9001", "isPublic": False})
        self.assertEqual(call(self.api.status_change_twitter, {"isTwitterOpen": 1})["payload"],
                         {"statusChangeTwitter": True})
        self.assertEqual(refused(call(self.api.status_change_twitter, {"isTwitterOpen": 2})),
                         players.REQUEST_VALIDATION_ERROR)
        self.assertEqual(self.store.twitter_link(100001), {"twitterId": "9001", "isPublic": True})

        self.assertEqual(refused(call(self.api.cancel_twitter, {"twitterId": "42"})), players.REQUEST_VALIDATION_ERROR,
                         "another account's link")
        self.assertEqual(call(self.api.cancel_twitter, {"twitterId": "9001"})["payload"], {"cancelTwitter": True})
        self.assertIsNone(self.store.twitter_link(100001))
        self.assertIsNone(self.store.twitter_link(100002), "the other account never linked")

    def test_card_slots_are_bought_in_whole_steps_up_to_the_ceiling(self):
        refill = players.answering(self.api.card_refill)
        buy = lambda jewels: refill({"sessionId": "s1", "payload": {"jewelNum": jewels, "clientVersion": "1"}}, None)
        jewels = self.store.account(100001)["jewel"]
        self.assertEqual(buy(10), {"payload": {"refill": {"resultCode": 1, "refillNum": 20}}}, "two steps of ten")
        self.assertEqual(buy(5)["payload"]["refill"]["refillNum"], 30, "the count includes the earlier purchase")
        self.assertEqual(self.store.account(100001)["jewel"], jewels - 15)
        self.assertEqual(self.store.card_refill(100002), 0, "another account's box stays as it was")
        for name, jewel, code in (("part of a step", 7, players.REQUEST_VALIDATION_ERROR),
                                  ("nothing", 0, players.REQUEST_VALIDATION_ERROR),
                                  ("past the ceiling of 500", 5 * 38, players.REQUEST_VALIDATION_ERROR),
                                  ("more than the jewels held", 5 * 37, players.JEWEL_SHORT)):
            with self.subTest(name):
                self.assertEqual(buy(jewel)["errors"][0]["code"], code)
        self.assertEqual((self.store.card_refill(100001), self.store.account(100001)["jewel"]), (30, jewels - 15),
                         "no refused purchase changes the box or the jewels")

    def test_a_favourite_slot_takes_an_owned_card_and_is_emptied_again(self):
        favorite = players.answering(self.api.set_favorite_card)
        send = lambda slot, card, deleted=0: favorite(
            {"sessionId": "s1", "payload": {"favoriteId": slot, "cardMstId": card, "isDeleted": deleted}}, None)
        owned = self.store.cards(100001)[0]["cardMstId"]
        self.assertEqual(send(3, owned), {"payload": {"setFavoriteCard": {
            "responseCode": 1, "favoriteCardList": [{"favoriteId": 3, "cardMstId": owned}]}}})
        self.assertEqual(send(1, owned)["payload"]["setFavoriteCard"]["favoriteCardList"],
                         [{"favoriteId": 1, "cardMstId": owned}])
        self.assertEqual(self.store.favorite_cards(100001), [{"favoriteId": 1, "cardMstId": owned},
                                                              {"favoriteId": 3, "cardMstId": owned}])
        self.assertEqual(self.store.favorite_cards(100002), [], "another account's slots stay empty")
        for name, slot, card, deleted, code in (("slot 0", 0, owned, 0, players.REQUEST_VALIDATION_ERROR),
                                                ("slot 4", 4, owned, 0, players.REQUEST_VALIDATION_ERROR),
                                                ("no card", 2, 0, 0, players.REQUEST_VALIDATION_ERROR),
                                                ("a deletion flag of 2", 2, owned, 2, players.REQUEST_VALIDATION_ERROR),
                                                ("a card not owned", 2, owned + 1, 0, players.NOT_OWNED)):
            with self.subTest(name):
                self.assertEqual(send(slot, card, deleted)["errors"][0]["code"], code)
        self.assertEqual(len(self.store.favorite_cards(100001)), 2, "no refused request changes a slot")
        self.assertEqual(send(3, owned, deleted=1)["payload"]["setFavoriteCard"]["favoriteCardList"],
                         [{"favoriteId": 3, "cardMstId": 0}])
        self.assertEqual(self.store.favorite_cards(100001), [{"favoriteId": 1, "cardMstId": owned}])
        self.store.clear()
        self.assertEqual(self.store.favorite_cards(100001), [])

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
            ("a draw the catalogue lacks", {"sessionId": "s1", "payload": {"gachaId": 13}}, players.NO_SUCH_DRAW,
             100001),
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


class HeartsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.now = 1_000_000
        self.store = players.Players(os.path.join(self.folder.name, "players.sqlite3"),
                                     players.sample_player.load(players.CONTENT_ROOT), clock=lambda: self.now)

    def tearDown(self):
        self.folder.cleanup()

    def hearts(self):
        account = self.store.account(100001)
        return account["hearts"], account["heart_seconds"]

    def test_hearts_recover_one_a_period_below_the_maximum_and_none_while_full(self):
        self.now += 10 * players.HEART_SECONDS
        self.assertEqual(self.hearts(), (5, 0), "full hearts gain nothing, however long")
        self.store.spend(100001, hearts=3)
        self.assertEqual(self.hearts(), (2, players.HEART_SECONDS), "the next heart a whole period away")
        self.now += players.HEART_SECONDS + 20
        self.assertEqual(self.hearts(), (3, players.HEART_SECONDS - 20), "the part period carries on")
        self.now += 10 * players.HEART_SECONDS
        self.assertEqual(self.hearts(), (5, 0), "never past the maximum")
        with self.assertRaises(players.RequestError):
            self.store.spend(100001, hearts=6)
        self.assertEqual(self.hearts(), (5, 0))


class DrawsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.store = players.Players(os.path.join(self.folder.name, "players.sqlite3"),
                                     players.sample_player.load(players.CONTENT_ROOT))
        self.catalogue = players.draw_catalogue(players.CONTENT_ROOT)
        api = players.PlayerApi(self.store, {"s1": 100001}.get, players.first_draw_pool(players.CONTENT_ROOT),
                                self.catalogue)
        self.api = api
        self.draw = players.answering(api.play_gacha)
        self.listed = players.answering(api.gacha_list)

    def tearDown(self):
        self.folder.cleanup()

    def play(self, gacha_id):
        return self.draw({"sessionId": "s1", "payload": {"gachaId": gacha_id}}, None)

    def test_a_catalogue_draw_is_paid_in_its_currency_and_counted(self):
        gold_draw, jewel_draw = self.catalogue[11], self.catalogue[12]
        first = self.play(11)["payload"]["playGacha"]
        second = self.play(11)["payload"]["playGacha"]
        self.assertEqual((first["memberId"], first["totalPlay"]), (gold_draw["pool"][0], 1))
        self.assertEqual((second["memberId"], second["totalPlay"]), (gold_draw["pool"][1], 2))
        self.assertEqual(self.play(12)["payload"]["playGacha"]["memberId"], jewel_draw["pool"][0])
        account = self.store.account(100001)
        self.assertEqual(account["gold"], 30000 - 2 * gold_draw["useCoin"])
        self.assertEqual(account["jewel"], 100 - jewel_draw["useJewel"])
        self.assertEqual(self.store.draw_plays(100001, 11), 2)

        self.play(12)
        before = self.store.player(100001)
        self.assertEqual(self.play(12)["errors"][0]["code"], players.JEWEL_SHORT)
        self.assertEqual(self.store.player(100001), before, "a refused draw gives and takes nothing")
        self.assertEqual(self.store.draw_plays(100001, 12), 2)

    def test_the_draw_list_offers_the_catalogue_and_the_members_not_owned(self):
        self.play(11)
        listed = self.listed({"sessionId": "s1"}, None)["payload"]["getGachaOpenList"]
        self.assertEqual([(d["gachaId"], d.get("useCoin"), d.get("useJewel")) for d in listed["gachaList"]],
                         [(players.TUTORIAL_DRAW, players.TUTORIAL_DRAW_PRICE, None), (11, 10000, None),
                          (12, None, 50), (13, None, 50), (14, None, 50), (15, None, None)])
        self.assertFalse(any("pool" in d for d in listed["gachaList"]), "the pools are the server's own")
        by_id = {d["gachaId"]: d for d in listed["gachaList"]}
        self.assertEqual((by_id[13]["stepupFlag"], by_id[13]["stepupUseJewel"]), (1, 30))
        self.assertEqual((by_id[14]["gachaTicketId"], by_id[14]["eventId"]), (903, 101))
        self.assertTrue(by_id[15]["isPointGacha"])
        self.assertEqual(by_id[15]["pointGachaInfo"]["pointBalance"], 320)
        self.assertFalse([m for m in listed["memberList"] if m["gachaId"] in (players.TUTORIAL_DRAW, 15)],
                         "neither the tutorial's nor the point draw lists members")
        offered = [m["memberId"] for m in listed["memberList"] if m["gachaId"] == 11]
        self.assertEqual(offered, self.catalogue[11]["pool"][1:], "the drawn member is no longer offered")
        self.assertEqual(self.listed({"payload": {}}, None)["errors"][0]["code"], players.USER_NOT_FOUND)

    def test_a_step_up_play_takes_the_step_price(self):
        before = self.store.account(100001)["jewel"]
        self.assertEqual(self.play(13)["payload"]["playGacha"]["memberId"], self.catalogue[13]["pool"][0])
        self.assertEqual(self.store.account(100001)["jewel"], before - self.catalogue[13]["stepupUseJewel"])

    def test_each_listed_draw_is_open_now_and_a_point_play_answers_its_sample(self):
        listed = self.listed({"sessionId": "s1"}, None)["payload"]["getGachaOpenList"]
        for draw in listed["gachaList"]:
            self.assertLessEqual(draw["startTime"], listed["getListTime"], draw["gachaId"])
            self.assertGreater(draw["endTime"], listed["getListTime"], draw["gachaId"])
        self.assertLessEqual(abs(listed["getListTime"] - time.time()), 5)
        point = players.answering(self.api.play_point_gacha)({"sessionId": "s1", "payload": {"gachaId": 11}}, None)
        self.assertEqual(point["payload"]["playPointGacha"]["gachaId"], 11)
        self.assertEqual(players.answering(self.api.play_point_gacha)({"payload": {}}, None)["errors"][0]["code"],
                         players.USER_NOT_FOUND)


if __name__ == "__main__":
    unittest.main()
