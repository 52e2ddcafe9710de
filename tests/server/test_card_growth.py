"""Unit tests of the local server's card growth paths (python3 -m unittest in this folder)."""

import os
import tempfile
import unittest

import card_growth
import players

FIRST = 10002010011  # rarity 1 of base card 201001, which evolves into ...12
WORN = 10002010035


class CardGrowthTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.store = players.Players(os.path.join(self.folder.name, "players.sqlite3"),
                                     players.sample_player.load(players.CONTENT_ROOT))
        self.growth = card_growth.CardGrowth(players.PlayerApi(self.store, {"s1": 100001}.get))

    def tearDown(self):
        self.folder.cleanup()

    def call(self, handler, payload):
        return players.answering(handler)({"sessionId": "s1", "payload": payload}, None)

    def ids(self, card_mst_id):
        return [c["userCardId"] for c in self.store.grown_cards(100001) if c["cardMstId"] == card_mst_id]

    def card(self, user_card_id):
        return next(c for c in self.store.grown_cards(100001) if c["userCardId"] == user_card_id)

    def error(self, answer):
        return answer["errors"][0]["code"] if "errors" in answer else None

    def test_the_climb_stops_at_the_cap_and_an_exact_need_is_the_next_level(self):
        needs = [0, 100, 200, 300]
        self.assertEqual(card_growth.climb(1, 180, 40, needs), (2, 80))
        self.assertEqual(card_growth.climb(1, 100, 40, needs), (2, 0))
        self.assertEqual(card_growth.climb(1, 10_000, 3, needs), (3, 0), "the excess is dropped")
        self.assertEqual(card_growth.climb(1, 10_000, 40, needs), (4, 0), "the table's end is a cap")

    def test_materials_raise_the_base_and_leave_the_account(self):
        base, material = self.ids(FIRST)
        answer = self.call(self.growth.enhance, {"baseCardId": base, "materialIdList": [material]})
        got = answer["payload"]["enhance"]["baseCard"]
        self.assertEqual((got["beforeLevel"], got["afterLevel"], got["afterExperience"]), (1, 2, 50),
                         "rarity 1 gives 100, level 2 needs 50, level 3 150")
        self.assertGreater(got["afterScore"], got["beforeScore"])
        self.assertEqual(self.ids(FIRST), [base])
        self.assertEqual(self.card(base)["level"], 2)

    def test_refused_materials_change_nothing(self):
        base, material = self.ids(FIRST)
        worn = self.ids(WORN)[0]
        cases = [({"baseCardId": base, "materialIdList": [worn]}, players.REQUEST_VALIDATION_ERROR),
                 ({"baseCardId": base, "materialIdList": [base]}, players.NOT_OWNED),
                 ({"baseCardId": base, "materialIdList": [99999]}, players.NOT_OWNED),
                 ({"baseCardId": base, "materialIdList": [material] * 2}, players.REQUEST_VALIDATION_ERROR),
                 ({"baseCardId": base, "materialIdList": list(range(1, 8))}, players.REQUEST_VALIDATION_ERROR)]
        for payload, code in cases:
            self.assertEqual(self.error(self.call(self.growth.enhance, payload)), code, payload)
        self.assertEqual(self.ids(FIRST), [base, material])

    def test_tickets_are_taken_only_as_far_as_the_stock_goes(self):
        base = self.ids(FIRST)[0]
        self.assertEqual(self.error(self.call(self.growth.enhance_by_item, {"baseCardId": base, "num": 6})),
                         players.ITEM_LACK)
        answer = self.call(self.growth.enhance_by_item, {"baseCardId": base, "num": 2, "executeTime": 0})
        self.assertEqual(answer["payload"]["enhanceByItem"]["baseCard"]["afterLevel"], 20, "to rarity 1's cap")
        self.assertEqual([i["itemNum"] for i in self.store.items(100001) if i["itemCategory"] == 12], [3])

    def test_evolution_takes_a_copy_and_raises_the_rarity(self):
        base, material = self.ids(FIRST)
        other = self.ids(10002020011)[0]
        self.assertEqual(self.error(self.call(self.growth.evolve, {"baseCardId": base, "materialId": other})),
                         players.REQUEST_VALIDATION_ERROR)
        evolved = self.call(self.growth.evolve, {"baseCardId": base, "materialId": material})["payload"]["evolve"]["evolved"]
        self.assertEqual((evolved["cardMstId"], evolved["beforeRarity"], evolved["afterRarity"]), (FIRST + 1, 1, 2))
        self.assertEqual(self.ids(FIRST + 1), [base])
        self.assertEqual(self.ids(FIRST), [])

    def test_a_sale_pays_each_rarity_and_spares_the_teams(self):
        sold = self.ids(FIRST)
        worn = self.ids(WORN)[0]
        self.assertEqual(self.error(self.call(self.growth.sell, {"targetIdList": sold + [worn]})),
                         players.REQUEST_VALIDATION_ERROR)
        self.assertEqual(self.call(self.growth.sell, {"targetIdList": sold})["payload"], {"resultCode": 1, "proceeds": 2})
        self.assertEqual(self.store.medal(100001), 2)
        self.assertEqual(self.ids(FIRST), [])


if __name__ == "__main__":
    unittest.main()
