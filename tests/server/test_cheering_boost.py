"""Unit tests of the cheering boosts over the player store (python3 -m unittest)."""

import unittest

import cheering_boost
import players
from cheering_boost import ADD, COUNT, SELECT, USE
from rules import master_rows
from test_plays import PlayerDataFixture

NOW = 1767600000
VALIDITY, EXTENSION, OWN_VALUE, PRICE = 3600, 1800, 10, 50


class FixedMaster:
    """The sample master with rows replaced or left out, for the refusals of a master that lacks them."""

    def __init__(self, tables):
        self._tables = tables

    def rows(self, table):
        return self._tables.get(table, master_rows.sample().rows(table))


class CheeringBoostTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.now = NOW
        self.boost = self.boost_over(master_rows.sample())

    def clock(self):
        return self.now

    def boost_over(self, master):
        return cheering_boost.CheeringBoost(self.api, master, clock=lambda: self.now)

    def handler(self, path, boost=None):
        boost = boost or self.boost
        return {SELECT: boost.select, USE: boost.use, ADD: boost.add, COUNT: boost.count}[path]

    def answer(self, path, session="s1", boost=None):
        answer = self.call(self.handler(path, boost), {"clientVersion": "1", "executeTime": NOW}, session)
        self.assertIn("payload", answer, answer)
        return next(iter(answer["payload"].values()))

    def refused(self, path, boost=None):
        return self.error_code(self.handler(path, boost), {})

    def jewels(self, user_id=100001):
        return self.store.account(user_id)["jewel"]

    def test_the_master_holds_the_ticket_and_the_rows_the_boost_reads(self):
        ticket = self.boost._ticket()
        self.assertEqual((ticket["itemMstId"], ticket["jewel"]), (801, PRICE))
        self.assertEqual([self.boost._config(name) for name in
                          ("followerBoost_UserValue", "followerBoost_Validity", "followerBoost_extensionTime")],
                         [OWN_VALUE, VALIDITY, EXTENSION])

    def test_a_new_account_has_nothing_running_and_counts_nothing(self):
        listed = self.answer(SELECT)
        self.assertEqual(listed, {"myBoost": {"boostTime": 0, "boostValue": OWN_VALUE}, "friendBoost": [],
                                  "ticketNum": 0, "twitterErrorCode": 200, "twitterMaintenance": 0,
                                  "formalBoost": []})
        self.assertEqual(self.answer(COUNT), {"totalBoost": 0})
        self.assertIn("errors", self.call(self.boost.count, session="nobody"))

    def test_a_use_spends_a_ticket_first_then_the_price_and_runs_the_boost_on(self):
        self.boost.set_tickets(100001, 1)
        jewels = self.jewels()
        self.assertEqual(self.answer(USE), {"result": True, "boostTime": NOW + VALIDITY})
        self.assertEqual((self.answer(SELECT)["ticketNum"], self.jewels()), (0, jewels), "the ticket paid")
        self.assertEqual(self.answer(COUNT), {"totalBoost": OWN_VALUE})
        self.now += 100
        self.assertEqual(self.answer(USE)["boostTime"], NOW + 2 * VALIDITY, "a running boost runs on from its end")
        self.assertEqual(self.jewels(), jewels - PRICE, "no ticket left: the jewels paid")
        self.assertEqual(self.answer(SELECT, session="s2")["myBoost"]["boostTime"], 0, "the other account's own")
        self.now = NOW + 2 * VALIDITY
        self.assertEqual(self.answer(COUNT), {"totalBoost": 0}, "ended")
        self.assertEqual(self.answer(USE)["boostTime"], self.now + VALIDITY, "an ended boost starts again now")

    def test_a_use_the_jewels_cannot_pay_or_the_master_cannot_price_is_refused_and_changes_nothing(self):
        self.store.spend(100001, jewel=self.jewels() - PRICE + 1)
        self.assertEqual(self.refused(USE), players.JEWEL_SHORT)
        self.assertEqual(self.jewels(), PRICE - 1)
        no_ticket = self.boost_over(FixedMaster({"ItemMst": [r for r in master_rows.sample().rows("ItemMst")
                                                             if r["itemCategory"] != cheering_boost.TICKET_CATEGORY]}))
        no_row = self.boost_over(FixedMaster({"BrevantConfigMst": []}))
        self.boost.set_tickets(100001, 1)
        for boost in (no_ticket, no_row):
            self.assertEqual(self.refused(USE, boost), players.REQUEST_VALIDATION_ERROR)
        self.assertEqual(self.answer(SELECT)["ticketNum"], 1)
        self.assertEqual(self.answer(SELECT)["myBoost"]["boostTime"], 0)

    def test_an_extension_runs_the_used_boost_longer_once_per_use(self):
        self.assertEqual(self.refused(ADD), players.REQUEST_ALREADY_DONE, "nothing running")
        self.boost.set_tickets(100001, 2)
        self.answer(USE)
        self.assertEqual(self.answer(ADD), {"result": True, "boostTime": NOW + VALIDITY + EXTENSION})
        self.assertEqual(self.refused(ADD), players.REQUEST_ALREADY_DONE, "that use is extended already")
        self.assertEqual(self.answer(SELECT)["myBoost"]["boostTime"], NOW + VALIDITY + EXTENSION)
        self.answer(USE)
        self.assertEqual(self.answer(ADD)["boostTime"], NOW + 2 * VALIDITY + 2 * EXTENSION, "a new use, a new one")

    def test_the_set_boosts_list_while_running_and_count_when_they_count(self):
        self.boost.settings.set({"twitterMaintenance": 1, "twitterErrorCode": 401,
                                 "friendBoost": [{"userId": 200002, "boostValue": 5, "seconds": 600},
                                                 {"userId": 200001, "boostValue": 3, "seconds": 60}],
                                 "formalBoost": [{"boostValue": 20, "seconds": 7200, "isTwitterFollowed": 0},
                                                 {"boostValue": 15, "seconds": 600, "isTwitterFollowed": 1}]}, NOW)
        listed = self.answer(SELECT)
        self.assertEqual((listed["twitterMaintenance"], listed["twitterErrorCode"]), (1, 401))
        self.assertEqual(listed["friendBoost"][0], {
            "userId": 200002, "boostTime": NOW + 600, "userName": "Sora", "star": 61, "supportId": 20001203,
            "memberLevel": 40, "title": 3, "boostValue": 5, "isFormal": False})
        self.assertEqual([b["userId"] for b in listed["friendBoost"]], [200002, 200001], "in the order set")
        self.assertEqual(len(listed["formalBoost"]), 2, "the client drops the unfollowed")
        self.assertEqual(self.answer(COUNT), {"totalBoost": 5 + 3 + 15}, "an unfollowed official does not count")
        self.now += 60
        self.assertEqual([b["userId"] for b in self.answer(SELECT)["friendBoost"]], [200002])
        self.assertEqual(self.answer(COUNT), {"totalBoost": 5 + 15})
        self.boost.settings.set({"twitterMaintenance": 0}, NOW)
        self.assertEqual(self.answer(SELECT)["twitterErrorCode"], 401, "a key left out keeps its value")
        with self.assertRaises(ValueError):
            self.boost.settings.set({"friendBoost": [{"userId": 1, "boostValue": 1, "seconds": 1}]}, NOW)
        self.boost.settings.clear()
        self.assertEqual(self.answer(COUNT), {"totalBoost": 0})

    def test_a_queued_refusal_answers_the_next_request_once_and_changes_nothing(self):
        self.boost.set_tickets(100001, 1)
        for path, code in ((USE, players.JEWEL_SHORT), (SELECT, 99), (COUNT, 98), (ADD, 97)):
            self.boost.settings.refuse(path, code)
            self.assertEqual(self.refused(path), code, path)
        self.assertEqual(self.answer(SELECT)["ticketNum"], 1, "the refused use spent nothing")
        self.assertEqual(self.answer(USE)["boostTime"], NOW + VALIDITY, "the refusal was for one request")
        with self.assertRaises(ValueError):
            self.boost.settings.refuse("/api/other", 1)


if __name__ == "__main__":
    unittest.main()
