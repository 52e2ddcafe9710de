"""Unit tests of the present box: what waits in it, and its receipt (python3 -m unittest)."""

import unittest

import homedata
import players
import present_box
from rules import master_rows
from test_plays import PlayerDataFixture

NOW = 1800000000
GOLD_ITEM, HEART_ITEM, JEWEL_ITEM = 101, 201, 601
NEW_MEMBER, SOME_CARD = 20002101, 1101


def line(item=0, member=0, card=0, num=1):
    return {"itemMstId": item, "memberMstId": member, "cardMstId": card, "num": num}


class PresentBoxTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.now = NOW
        self.master = master_rows.sample()
        self.box = present_box.PresentBox(self.api, self.master, clock=lambda: self.now)

    def send(self, lines, comment="reward", at=None, user_id=100001):
        with self.store.transaction(user_id) as db:
            present_box.send(db, user_id, lines, self.master.categories, comment, NOW if at is None else at)

    def listed(self, filter_type=present_box.ALL, sort_type=present_box.NEWEST, session="s1"):
        answer = self.call(self.box.present_data, {"filterType": filter_type, "sortType": sort_type}, session)
        return answer["payload"]["getPresentData"]

    def receive(self, ids, card_ids=(), session="s1"):
        return self.call(self.box.receive_data, {"presentDataIdList": list(ids),
                                                 "presentCardDataIdList": list(card_ids), "executeTime": NOW},
                         session)["payload"]["receivePresentData"]

    def test_the_box_lists_its_presents_by_filter_and_order(self):
        self.send([line(item=JEWEL_ITEM, num=50)], "first", at=NOW - 20)
        self.send([line(card=SOME_CARD)], "second", at=NOW - 10)
        self.send([line(item=HEART_ITEM, num=3)], "third", at=NOW - 30)
        cases = [(present_box.ALL, present_box.NEWEST, ["second", "first", "third"]),
                 (present_box.ALL, present_box.OLDEST, ["third", "first", "second"]),
                 (present_box.ALL, present_box.NEAREST_LIMIT, ["third", "first", "second"]),
                 (present_box.NOT_CARDS, present_box.NEWEST, ["first", "third"]),
                 (present_box.CARDS, present_box.NEWEST, ["second"])]
        for filter_type, sort_type, comments in cases:
            with self.subTest(filter=filter_type, sort=sort_type):
                listed = self.listed(filter_type, sort_type)
                self.assertEqual([p["comment"] for p in listed["receipt"]], comments)
                self.assertEqual(listed["recieptAllCount"], len(comments))
        jewel = next(p for p in self.listed()["receipt"] if p["comment"] == "first")
        self.assertEqual((jewel["objectId"], jewel["presentType"], jewel["num"], jewel["limitTime"]),
                         (JEWEL_ITEM, 6, 50, NOW - 20 + present_box.PRESENT_DAYS * present_box.DAY_SECONDS))

    def test_a_present_is_received_once_and_then_sits_in_the_history(self):
        self.send([line(item=JEWEL_ITEM, num=50), line(item=GOLD_ITEM, num=700)])
        before = self.store.account(100001)
        ids = [p["presentDataId"] for p in self.listed()["receipt"]]
        first = self.receive(ids)
        self.assertEqual((first["receivedId"], first["errorId"]), ([], []))
        self.assertEqual(sorted((r["itemId"], r["itemName"], r["itemNum"]) for r in first["result"]),
                         [(GOLD_ITEM, "ゴールド", 700), (JEWEL_ITEM, "ジュエル", 50)])
        after = self.store.account(100001)
        self.assertEqual((after["jewel"], after["gold"]), (before["jewel"] + 50, before["gold"] + 700))
        again = self.receive(ids)
        self.assertEqual((sorted(again["receivedId"]), again["errorId"], again["result"]), (sorted(ids), [], []),
                         "received before: the client is out of step")
        self.assertEqual(self.store.account(100001), after, "a receipt sent twice gives once")
        self.assertEqual(self.listed()["receipt"], [])
        history = self.call(self.box.history_data, {"filterType": 0, "sortType": 0})["payload"]
        self.assertEqual(sorted(h["receivedItemDataId"] for h in history["getPresentHistoryData"]["history"]),
                         [GOLD_ITEM, JEWEL_ITEM])

    def test_only_the_accounts_own_presents_within_their_limit_are_received(self):
        self.send([line(item=JEWEL_ITEM, num=5)], user_id=100002)
        expired = NOW - present_box.PRESENT_DAYS * present_box.DAY_SECONDS - 1
        self.send([line(item=JEWEL_ITEM, num=5)], "old", at=expired)
        others = [p["presentDataId"] for p in self.listed(session="s2")["receipt"]]
        self.assertEqual(self.listed()["receipt"], [], "the expired one is gone from the list")
        jewels = self.store.account(100001)["jewel"]
        refused = self.receive(others + [others[0] + 1, 999999])
        self.assertEqual((refused["receivedId"], len(refused["errorId"])), ([], 3))
        self.assertEqual(self.store.account(100001)["jewel"], jewels)
        self.assertEqual(len(self.listed(session="s2")["receipt"]), 1, "still the other account's")

    def test_a_member_and_a_card_received_join_the_account(self):
        self.send([line(member=NEW_MEMBER), line(card=SOME_CARD, num=2)])
        listed = self.listed()["receipt"]
        cards = [p["presentDataId"] for p in listed if p["presentType"] == present_box.CARD_PRESENT]
        others = [p["presentDataId"] for p in listed if p["presentType"] != present_box.CARD_PRESENT]
        owned = len(self.store.cards(100001))
        answer = self.receive(others, cards)
        self.assertEqual([m["memberId"] for m in answer["memberList"]], [NEW_MEMBER])
        self.assertIn(NEW_MEMBER, self.store.player(100001)["members"])
        self.assertEqual(len(self.store.cards(100001)), owned + 2)

    def test_requests_that_are_not_the_box_s_records_are_refused(self):
        cases = [(self.box.present_data, {"filterType": 3, "sortType": 0}),
                 (self.box.present_data, {"filterType": 0}),
                 (self.box.history_data, {"filterType": "all"}),
                 (self.box.receive_data, {"presentDataIdList": [1], "presentCardDataIdList": None}),
                 (self.box.receive_data, {"presentDataIdList": [True], "presentCardDataIdList": []})]
        for handler, payload in cases:
            with self.subTest(payload=payload):
                self.assertEqual(self.error_code(handler, payload), players.REQUEST_VALIDATION_ERROR)

    def test_the_home_data_counts_the_presents_waiting(self):
        self.send([line(item=JEWEL_ITEM, num=5), line(item=HEART_ITEM, num=1)])
        home = homedata.HomeData(self.api, {"type": 0, "days": 0}, master_rows.sample(), clock=lambda: self.now)
        answers = [(home.basic_first, "getBasicDataFirst"), (home.basic_everytime, "getBasicDataEverytime"),
                   (home.basic_after_puzzle, "getBasicDataAfterPuzzle")]
        for handler, name in answers:
            with self.subTest(answer=name):
                self.assertEqual(self.call(handler)["payload"][name]["presentData"], {"presentDataCount": 2})


if __name__ == "__main__":
    unittest.main()
