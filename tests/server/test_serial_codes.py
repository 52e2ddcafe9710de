"""Unit tests of the serial codes (python3 -m unittest)."""

import unittest

import serial_codes
from players import REQUEST_VALIDATION_ERROR
from rules import master_rows
from test_plays import PlayerDataFixture


class SerialCodesTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.codes = serial_codes.SerialCodes(self.api, master_rows.sample())

    def send(self, code, campaign=1, session="s1"):
        answer = self.call(self.codes.receive, {"code": code, "campaignType": campaign}, session)
        return answer["payload"]["receiveSerialCodeReward"]

    def test_a_code_gives_its_reward_once_per_account(self):
        gold = self.store.account(100001)["gold"]
        first = self.send(1234567890123456)
        self.assertEqual(first, {"resultCode": 200, "rewardList": [
            {"itemMstId": 101, "num": 1000, "itemName": "ゴールド", "itemCategory": 1}]})
        self.assertEqual(self.store.account(100001)["gold"], gold + 1000)
        self.assertEqual(self.send(1234567890123456), {"resultCode": 500, "rewardList": []})
        self.assertEqual(self.store.account(100001)["gold"], gold + 1000, "used once")
        self.assertEqual(self.send(1234567890123456, session="s2")["resultCode"], 200, "another account's own")

    def test_an_unknown_code_or_another_campaigns_is_refused_and_changes_nothing(self):
        before = self.store.account(100001)
        for code, campaign in ((9999999999999999, 1), (2222333344445555, 1), (1, 3)):
            with self.subTest(code=code, campaign=campaign):
                self.assertEqual(self.send(code, campaign), {"resultCode": 500, "rewardList": []})
        self.assertEqual(self.store.account(100001), before)

    def test_a_code_that_is_not_a_number_is_a_request_error(self):
        self.assertEqual(self.error_code(self.codes.receive, {"code": "1", "campaignType": 1}),
                         REQUEST_VALIDATION_ERROR)


if __name__ == "__main__":
    unittest.main()
