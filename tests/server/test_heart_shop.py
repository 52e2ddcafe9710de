"""Unit tests of the heart shop: the offers with their running campaigns, and the exchange applied to the
account's hearts (python3 -m unittest)."""

import unittest

import heart_shop
import players
from rules import master_rows
from test_plays import PlayerDataFixture

CAMPAIGN_TAG, CAMPAIGN_ADD = 3, 3  # the sample's campaign (content/master/game.json "heartShop")
BIGGEST_TAG = 4  # the sample's 120-heart offer, past what a full account may buy


class HeartShopTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.shop = heart_shop.HeartShop(self.api, master_rows.sample())
        self.offers = {row["itemTag"]: row for row in master_rows.sample().rows("ShopHeartMst")}

    def exchange(self, tag, jewels=1000, session="s1"):
        return self.call(self.shop.exchange, {"shopType": 1, "itemTag": tag, "jewelNum": jewels}, session)

    def test_the_list_holds_every_offer_and_the_running_campaign(self):
        listed = self.call(self.shop.item_list, {"shopType": 1})["payload"]["selectShopItemList"]
        self.assertEqual([(i["itemTag"], i["itemNum"], i["jewelNum"]) for i in listed["itemList"]],
                         [(t, o["itemNum"], o["jewelNum"]) for t, o in sorted(self.offers.items())])
        self.assertEqual(listed["campaignList"], [{"itemTargetTag": CAMPAIGN_TAG, "additionValue": CAMPAIGN_ADD}])
        self.assertEqual(self.error_code(self.shop.item_list, {"shopType": 2}), players.REQUEST_VALIDATION_ERROR)

    def test_an_exchange_adds_the_offers_hearts_with_its_campaign_to_that_account_only(self):
        before = self.store.account(100001)["hearts"]
        plain = self.exchange(1)["payload"]["changeShopTargetItem"]
        self.assertTrue(plain["result"])
        self.assertEqual(plain["userData"]["actionNormal"], before + self.offers[1]["itemNum"])
        raised = self.exchange(CAMPAIGN_TAG)["payload"]["changeShopTargetItem"]
        self.assertEqual(raised["userData"]["actionNormal"],
                         before + self.offers[1]["itemNum"] + self.offers[CAMPAIGN_TAG]["itemNum"] + CAMPAIGN_ADD)
        self.assertEqual(self.store.account(100001)["hearts"], raised["userData"]["actionNormal"])
        self.assertEqual(self.store.account(100002)["hearts"], before, "the other account keeps its hearts")

    def test_a_refused_exchange_changes_nothing(self):
        before = self.store.account(100001)["hearts"]
        past = self.exchange(BIGGEST_TAG)["payload"]["changeShopTargetItem"]
        self.assertFalse(past["result"], "120 hearts on full hearts pass the ceiling")
        self.assertEqual(past["userData"]["actionNormal"], before)
        price = self.offers[2]["jewelNum"]
        self.assertEqual(self.error_code(self.shop.exchange, {"shopType": 1, "itemTag": 2, "jewelNum": price - 1}),
                         players.JEWEL_SHORT)
        self.assertTrue(self.exchange(2, jewels=price)["payload"]["changeShopTargetItem"]["result"],
                        "a balance equal to the price pays")
        self.assertEqual(self.error_code(self.shop.exchange, {"shopType": 1, "itemTag": 99, "jewelNum": 9}),
                         players.REQUEST_VALIDATION_ERROR)
        self.assertEqual(self.store.account(100001)["hearts"], before + self.offers[2]["itemNum"])


if __name__ == "__main__":
    unittest.main()
