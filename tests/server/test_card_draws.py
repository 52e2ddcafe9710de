"""Unit tests of the local server's card draws (python3 -m unittest in this folder)."""

import os
import tempfile
import unittest

import card_draws
import players


class CardDrawsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.store = players.Players(os.path.join(self.folder.name, "players.sqlite3"),
                                     players.sample_player.load(players.CONTENT_ROOT))
        self.api = players.PlayerApi(self.store, {"s1": 100001}.get)
        self.draws = card_draws.CardDraws(self.api, card_draws.catalogue(players.CONTENT_ROOT), clock=lambda: 5000000)
        self.play = players.answering(self.draws.play)
        self.list = players.answering(self.draws.open_list)

    def tearDown(self):
        self.folder.cleanup()

    def send(self, gacha_id, count, use_type):
        return self.play({"sessionId": "s1", "payload": {"cardGachaId": gacha_id, "cardCount": count,
                                                         "useType": use_type, "getListTime": 1}}, None)

    def draw(self, gacha_id):
        listed = self.list({"sessionId": "s1"}, None)["payload"]["getCardGachaOpenList"]
        return next(d for d in listed["cardGachaList"] if d["cardGachaId"] == gacha_id)

    def jewels(self):
        return self.store.account(100001)["jewel"]

    def test_a_play_adds_its_cards_takes_its_jewels_and_answers_the_next_state_of_its_entry(self):
        before = len(self.store.cards(100001))
        answer = self.send(31, 11, 2)["payload"]["playCardGacha"]
        self.assertEqual(len(answer["resultCardList"]), 11)
        self.assertEqual(len(self.store.cards(100001)), before + 11)
        self.assertEqual(self.jewels(), 100 - 50)
        self.assertEqual([c["cardCount"] for c in answer["cardGachaList"]["costList"]], [11])

    def test_the_free_play_is_played_once_and_then_refused_without_a_change(self):
        self.assertTrue(self.draw(31)["costList"][0]["isFree"])
        self.send(31, 1, 0)
        self.assertTrue(self.draw(31)["costList"][0]["isDailyPlayLimitOver"])
        cards = len(self.store.cards(100001))
        self.assertEqual(self.send(31, 1, 0)["errors"][0]["code"], card_draws.PLAY_LIMIT_OVER)
        self.assertEqual(len(self.store.cards(100001)), cards)
        self.assertEqual(self.jewels(), 100)

    def test_a_step_up_draw_goes_a_step_per_play_at_its_steps_price_and_reward(self):
        entry = self.draw(32)["costList"][0]
        self.assertEqual((entry["stepupPlayCount"], entry["stepupUseJewel"], entry["rewardId"]), (1, 10, 12))
        after = self.send(32, 11, 2)["payload"]["playCardGacha"]["cardGachaList"]["costList"][0]
        self.assertEqual((after["stepupPlayCount"], after["stepupUseJewel"], after["rewardId"]), (2, 30, 13))
        self.assertEqual(self.jewels(), 90)
        self.send(32, 11, 2)
        last = self.send(32, 11, 2)["payload"]["playCardGacha"]["cardGachaList"]["costList"][0]
        self.assertEqual((last["stepupPlayCount"], last["stepupUseJewel"]), (3, 50), "the last step repeats")
        self.assertEqual(self.jewels(), 10)
        self.assertEqual(self.send(32, 11, 2)["errors"][0]["code"], players.JEWEL_SHORT)
        self.assertEqual(self.jewels(), 10)

    def test_cards_past_the_card_box_go_to_the_present_box(self):
        room = 100 - len(self.store.cards(100001))
        with self.store.transaction(100001) as db:
            db.executemany("INSERT INTO card (user_id, card_mst_id) VALUES (?, ?)",
                           [(100001, 10002010011)] * (room - 2))
        cards = self.send(31, 11, 2)["payload"]["playCardGacha"]["resultCardList"]
        self.assertEqual([c.get("presentBoxFlag", False) for c in cards], [False] * 2 + [True] * 9)
        self.assertEqual(len(self.store.cards(100001)), 100)

    def test_an_unknown_draw_or_way_of_paying_is_refused(self):
        self.assertEqual(self.send(99, 1, 2)["errors"][0]["code"], players.NO_SUCH_DRAW)
        self.assertEqual(self.send(31, 10, 4)["errors"][0]["code"], players.NO_SUCH_DRAW)


if __name__ == "__main__":
    unittest.main()
