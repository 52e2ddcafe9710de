"""The heart shop, answered from the player store (players.py) by the sample master's offers and campaigns.

  /api/shop/select_shop_item_list   payload {"shopType": 1}
      -> {"selectShopItemList": {"itemList": [{"itemTag", "itemId", "itemNum", "jewelNum"}],
                                 "campaignList": [{"itemTargetTag", "additionValue"}]}}
      Every ShopHeartMst offer in its order, and the ShopHeartCampaignMst campaigns running now.
  /api/shop/change_shop_target_item payload {"shopType": 1, "itemTag": int, "jewelNum": int, ...}
      -> {"changeShopTargetItem": {"result": true, "userData": {"userId", "actionNormal", "actionNormalTime",
                                                               "actionLeague", "actionLeagueTime", "gold"}}}
      Adds the offer's hearts, its running campaign's included, to the account's. The jewels are the payment
      service's, which the client reads again afterwards: jewelNum, the client's whole balance, must cover the
      price (else JEWEL_SHORT). An exchange that would take the hearts past what the client lets a player buy
      (more than HEART_CEILING after the time-restored ones) answers result false and changes nothing; another
      shop type or an unknown tag is refused with REQUEST_VALIDATION_ERROR.

A path a test has scripted is answered from the script instead (api.py): a result false, a logical error,
a delay."""

import time

from players import JEWEL_SHORT, REQUEST_VALIDATION_ERROR, RequestError, int_field, payload_of, serve_paths
from rules import master_rows

HEART_SHOP = 1
HEART_TIME_RECOVER_MAX = 5
HEART_CEILING = 99


class HeartShop:
    def __init__(self, api, master, clock=time.time):
        self._api = api
        self._players = api.players
        self._master = master
        self._clock = clock

    def _offers(self):
        return list(self._master.rows("ShopHeartMst"))

    def _campaigns(self):
        now = int(self._clock())
        return [row for row in self._master.rows("ShopHeartCampaignMst")
                if row["addStartTime"] <= now <= row["addEndTime"]]

    def _check_shop(self, payload):
        if int_field(payload, "shopType") != HEART_SHOP:
            raise RequestError(REQUEST_VALIDATION_ERROR, "shopType", "no such shop")

    def item_list(self, container, request):
        self._api.user(container, request)
        self._check_shop(payload_of(container))
        return {"selectShopItemList": {
            "itemList": [{"itemTag": row["itemTag"], "itemId": row["itemId"], "itemNum": row["itemNum"],
                          "jewelNum": row["jewelNum"]} for row in self._offers()],
            "campaignList": [{"itemTargetTag": row["itemTargetTag"], "additionValue": row["additionValue"]}
                             for row in self._campaigns()]}}

    def exchange(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        self._check_shop(payload)
        tag = int_field(payload, "itemTag")
        held_jewels = int_field(payload, "jewelNum")
        offer = next((row for row in self._offers() if row["itemTag"] == tag), None)
        if offer is None:
            raise RequestError(REQUEST_VALIDATION_ERROR, "itemTag", "no such offer")
        if held_jewels < offer["jewelNum"]:
            raise RequestError(JEWEL_SHORT, "jewelNum", "the balance does not cover the price")
        hearts = offer["itemNum"] + sum(row["additionValue"] for row in self._campaigns() if row["itemTargetTag"] == tag)
        account = self._players.account(user_id)
        made = account["hearts"] + hearts - HEART_TIME_RECOVER_MAX <= HEART_CEILING
        if made:
            self._players.add_hearts(user_id, hearts)
            account = self._players.account(user_id)
        return {"changeShopTargetItem": {"result": made, "userData": {
            "userId": user_id, "actionNormal": account["hearts"], "actionNormalTime": account["heart_seconds"],
            "actionLeague": 0, "actionLeagueTime": 0, "gold": account["gold"]}}}


def register(router, commands, context):
    shop = HeartShop(context.player_api, master_rows.sample())
    serve_paths(context, (("/api/shop/select_shop_item_list", shop.item_list),
                          ("/api/shop/change_shop_target_item", shop.exchange)))
