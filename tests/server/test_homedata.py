"""Unit tests of the loading and home answers the local server makes from the player data."""

import json
import os
import time
import unittest

import homedata
import players
import plays
import progress_samples
from routes import Request
from rules import master_rows
from test_plays import MINI_EVENT, PlayerDataFixture, end_payload


# The parts of the home visit's answer, each of which the client's home screen reads.
HOME_VISIT_PARTS = ["isHoldingMissionTreasure", "basicData", "presentData", "userMission", "hasLoginBonus", "popTitles",
                    "helperThanks", "homeBannerList", "popupNotice", "cheeringBoost", "tundrelPassportList",
                    "miniEvent", "isSendableHeartFollowUser", "rankingData", "chanceTimeData",
                    "isHoldingSerialCode", "serialCodeTypeList", "exchangeData", "userDailyMission"]


class HomeDataTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.home = homedata.HomeData(self.api, {"type": 2, "days": 3})

    def test_the_basic_data_tell_the_accounts_balances_items_and_stages(self):
        first = self.call(self.home.basic_first)["payload"]["getBasicDataFirst"]
        self.assertEqual(first["basicData"]["actionNormal"], 5)
        self.assertEqual(first["basicData"]["gold"], 30000)
        self.assertEqual(first["basicData"]["playerId"], 100001)
        self.assertEqual([item["itemId"] for item in first["basicData"]["userItem"]], [302, 304, 401, 501, 502, 1201])
        for part in ("userMission", "presentData", "friendFollower"):
            self.assertIn(part, first, "the model is built from it")
        self.assertEqual(first["userMission"]["clearCountList"], {"stage": [], "secret": [], "ex": []})

        game = plays.Plays(self.api, plays.mode_stages(players.CONTENT_ROOT))
        self.call(game.prepare_mission, {"stageId": 20001001, "stageType": 2})
        self.call(game.start("mission", "pushStartButton"), {"heart": 2})
        self.call(game.result_mission, end_payload("mission", score=3000, stageType=2))
        self.call(self.home.add_stage_id, {"stageId": 20001001})
        after = self.call(self.home.basic_after_puzzle)["payload"]["getBasicDataAfterPuzzle"]
        self.assertEqual(after["userMission"]["clearCountList"]["ex"], [{"stageId": 20001001, "clearNum": 1}])
        self.assertEqual(after["userMission"]["openStage"], [{"stageId": 20001001, "stageType": [1]}])
        self.assertEqual(after["weeklyHighScore"], 0, "a mission's score is none of the score attack's week")
        self.assertEqual(after["star"], 1, "the extra mission the score cleared")
        everytime = self.call(self.home.basic_everytime)["payload"]["getBasicDataEverytime"]
        self.assertEqual(everytime["basicData"]["actionNormal"], 3)
        self.assertEqual(sorted(everytime), sorted(HOME_VISIT_PARTS), "every part the home visit reads")
        self.assertEqual((everytime["helperThanks"]["count"], everytime["hasLoginBonus"], everytime["popupNotice"],
                          everytime["exchangeData"]["isExchange"]), (0, 1, [], False),
                         "nothing due but the day's login bonus")
        self.assertEqual(self.call(self.home.basic_item, session="s2")["payload"]["getBasicDataItem"]["gold"], 30000)

    def test_every_visit_tells_the_card_box_slots_bought(self):
        self.assertEqual(self.call(self.home.basic_everytime)["payload"]["getBasicDataEverytime"]["basicData"]
                         ["cardRefill"], 0)
        self.call(self.api.card_refill, {"jewelNum": 5, "clientVersion": "1"})
        visit = self.call(self.home.basic_everytime)["payload"]["getBasicDataEverytime"]
        self.assertEqual(visit["basicData"]["cardRefill"], 10)

    def test_every_visit_tells_the_running_mini_events_totals_and_the_chance_time_earned(self):
        commands = {}
        progress_samples.register(commands, self.store, master_rows.sample())
        macaron = plays.mode_stages(players.CONTENT_ROOT)["eventIds"]["event"]
        for event, points, plays_made in ((MINI_EVENT, 4321, 0), (macaron, 0, 3)):
            commands["player_sample_event"]({"userId": 100001, "eventId": event, "points": points,
                                             "plays": plays_made, "missionId": 1, "count": 0})
        everytime = self.call(self.home.basic_everytime)["payload"]["getBasicDataEverytime"]
        self.assertEqual(everytime["miniEvent"], [{"eventId": MINI_EVENT, "totalScore": 4321}])
        self.assertEqual(everytime["chanceTimeData"], {"value": 100, "valueDefault": 200, "endTime": 0, "restNum": 1})
        other = self.call(self.home.basic_everytime, session="s2")["payload"]["getBasicDataEverytime"]
        self.assertEqual((other["miniEvent"][0]["totalScore"], other["chanceTimeData"]["restNum"]), (0, 0))

    def test_a_visits_banners_are_packages_of_every_content_version(self):
        everytime = self.call(self.home.basic_everytime)["payload"]["getBasicDataEverytime"]
        names = [banner["bannerAssetBundleId"] for banner in everytime["homeBannerList"]]
        self.assertGreaterEqual(len(names), 2, "the carousel has something to advance to")
        for listing in ("packages/banner.json", "updates/1.0.1.0/banner.json"):
            with open(os.path.join(players.CONTENT_ROOT, listing)) as stream:
                packaged = {package["name"] for package in json.load(stream)["packages"]}
            self.assertLessEqual(set(names), packaged, listing)

    def test_the_owned_cards_and_the_id_lists_are_the_accounts_own(self):
        cards = self.call(self.home.cards)["payload"]["cardDataList"]
        self.assertEqual([card["cardMstId"] for card in cards][:3], [10002010011, 10002020011, 10002030011])
        self.assertEqual([(card["cardBaseId"], card["level"], card["score"]) for card in cards][:3],
                         [(201001, 1, 800), (202001, 1, 800), (203001, 1, 800)],
                         "a rarity-1 card's base score at level 1, which its members' card bonus sums")
        by_rarity = {card["cardMstId"] % 10: card["score"] for card in cards}
        self.assertEqual(by_rarity[4], 500 + 300 * 4, "the base score grows with the rarity")
        self.assertEqual(len({card["userCardId"] for card in cards}), len(cards))
        other = self.call(self.home.cards, session="s2")["payload"]["cardDataList"]
        self.assertFalse({c["userCardId"] for c in cards} & {c["userCardId"] for c in other},
                         "an owned card's id is the account's alone")
        book = self.call(self.home.collection_book)["payload"]["getCollectionBookList"]
        owned = sorted({card["cardMstId"] for card in cards})
        self.assertIn(10002010035, owned, "the skill cards the sample team wears are in the book")
        self.assertEqual(book, {"cardMstIdList": owned, "nextCollectionRewardMstId": 1, "favoriteCardList": [],
                                "ownedCount": len(owned)})
        self.api.players.set_favorite_card(100001, 2, owned[0], deleted=False)
        book = self.call(self.home.collection_book)["payload"]["getCollectionBookList"]
        self.assertEqual(book["favoriteCardList"], [{"favoriteId": 2, "cardMstId": owned[0]}], "the slots set")

        self.assertEqual(self.call(self.home.add_stage_id, {"stageId": 7})["payload"], {"addStageId": 1})
        self.assertEqual(self.call(self.home.add_stage_id, {"stageId": 7})["payload"], {"addStageId": 0})
        self.call(self.home.add_stage_id, {"stageId": 3})
        listed = self.call(self.home.stage_ids)["payload"]
        self.assertEqual((json.loads(listed["getStageIdList"]), listed["total"]), (["3", "7"], 2))
        self.assertEqual(self.call(self.home.stage_ids, session="s2")["payload"]["total"], 0)
        self.assertEqual(self.call(self.home.add_content_type, {"contentType": 27})["payload"],
                         {"addContentType": 27})
        self.assertEqual(json.loads(self.call(self.home.content_types)["payload"]["getContentTypeList"]), [27])
        self.assertEqual(self.error_code(self.home.add_content_type, {"contentType": "27"}),
                         players.REQUEST_VALIDATION_ERROR)

    def test_what_came_while_away_is_told_at_the_next_visit_once(self):
        commands = {}
        self.home.away.register(commands)

        def away(session="s1"):
            visit = self.call(self.home.basic_everytime, session=session)["payload"]["getBasicDataEverytime"]
            return {part: visit[part] for part in ("helperThanks", "tundrelPassportList", "rankingData", "exchangeData")}

        nothing = away()
        self.assertEqual((nothing["helperThanks"], nothing["tundrelPassportList"], nothing["rankingData"],
                          nothing["exchangeData"]["isExchange"]), ({"count": 0, "gold": 0}, [], [], False))
        commands["player_sample_home_notices"]({"userId": 100001, "helperThanks": {"count": 2, "gold": 1000},
                                                "passes": [{"issuingResult": 1, "amenityLabel": "jewels", "amount": 50}],
                                                "rankings": [{"eventId": 101, "rank": 12}],
                                                "exchange": {"itemMstId": 501, "exchangeNum": 9, "pointName": "A"}})
        commands["player_sample_home_notices"]({"userId": 100001, "helperThanks": {"count": 1, "gold": 500},
                                                "rankings": [{"eventId": 102, "rank": 3}],
                                                "exchange": {"itemMstId": 901, "exchangeNum": 2, "pointName": "B"}})
        self.assertEqual(away("s2"), nothing, "the other account has nothing due")
        told = away()
        self.assertEqual(told["helperThanks"], {"count": 3, "gold": 1500}, "thanks add up")
        self.assertEqual([(p["issuingResult"], p["amount"], p["amenityLabel"]) for p in told["tundrelPassportList"]],
                         [(1, 50, "jewels")])
        self.assertEqual(told["rankingData"], [{"eventId": 101, "rank": 12}, {"eventId": 102, "rank": 3}],
                         "in the order they came")
        self.assertEqual(told["exchangeData"], {"isExchange": True, "itemMstId": 901, "itemName": "ガチャチケット",
                                                "exchangeNum": 2, "pointName": "B"}, "the later exchange, named by its item")
        self.assertEqual(away(), nothing, "each is told once")
        for refused in ({"helperThanks": {"count": -1}}, {"rankings": [{"eventId": "4", "rank": 1}]},
                        {"exchange": {"itemMstId": 999999, "exchangeNum": 1}}):
            with self.subTest(refused=refused), self.assertRaises(ValueError):
                commands["player_sample_home_notices"](dict(refused, userId=100001))
        self.assertEqual(away(), nothing, "a refused command adds nothing")

    def test_a_visit_lists_the_notices_up_at_its_second_as_put_up(self):
        now = [1000]
        home = homedata.HomeData(self.api, {"type": 2, "days": 3}, clock=lambda: now[0])
        commands = {}
        home.notices.register(commands)
        commands["notices_set"]({"notices": [
            {"noticeId": 5, "assetBundleName": "eventinfoimage00000005", "priority": 5},
            {"noticeId": 9, "assetBundleName": "eventinfoimage00000009", "priority": 9, "startTime": 1000},
            {"noticeId": 7, "assetBundleName": "eventinfoimage00000007", "priority": 7, "endTime": 1001}]})

        def listed():
            notices = self.call(home.basic_everytime)["payload"]["getBasicDataEverytime"]["popupNotice"]
            return [(notice["noticeId"], notice["priority"]) for notice in notices]

        self.assertEqual(listed(), [(5, 5), (9, 9), (7, 7)], "the client orders them by priority")
        first = self.call(home.basic_everytime)["payload"]["getBasicDataEverytime"]["popupNotice"][0]
        self.assertEqual(sorted(first), ["assetBundleName", "noticeId", "priority"], "the window is the server's own")
        now[0] = 999
        self.assertEqual(listed(), [(5, 5), (7, 7)], "before its start")
        now[0] = 1001
        self.assertEqual(listed(), [(5, 5), (9, 9)], "its end is outside")
        commands["notices_set"]({"notices": [{"noticeId": 2, "assetBundleName": "", "priority": 1}]})
        self.assertEqual(listed(), [(2, 1)], "a new board in place of the old; the client drops one without a picture")
        commands["notices_clear"]({})
        self.assertEqual(listed(), [])
        kept = {"noticeId": 4, "assetBundleName": "eventinfoimage00000004", "priority": 1}
        commands["notices_set"]({"notices": [kept]})
        for refused in ([{"noticeId": 0, "priority": 1}], [{"noticeId": True, "priority": 1}],
                        [{"noticeId": 3, "priority": "1"}], [{"noticeId": 3, "priority": 1}] * 2, ["notice"]):
            with self.subTest(notices=refused), self.assertRaises(ValueError):
                commands["notices_set"]({"notices": refused})
        with self.assertRaises(ValueError):
            commands["notices_set"]({})
        self.assertEqual(listed(), [(4, 1)], "a refused board leaves the one up before")

    def test_the_initial_data_name_this_server_and_the_accounts_loading_art(self):
        request = Request("POST", "/api/global/get_initial_data",
                          [("Host", "127.0.0.1:4431"), ("Cookie", "PHPSESSID=s1")], b"")
        answer = players.answering(self.home.initial_data)(None, request)["payload"]["getInitialData"]
        self.assertEqual(answer["getResourceDomain"], {"domainName": "https://127.0.0.1:4431/contents/", "isPermitAkamai": False})
        self.assertEqual(answer["getSceneLoading"]["type"], 2)
        made = self.store.account(100001)["created"]
        self.assertEqual(answer["getSceneLoading"]["endTime"], made + 3 * homedata.DAY_SECONDS)
        self.assertLessEqual(made, time.time())
        anonymous = Request("POST", "/api/global/get_initial_data", [], b"")
        self.assertEqual(players.answering(self.home.initial_data)(None, anonymous)["errors"][0]["code"],
                         players.USER_NOT_FOUND)


if __name__ == "__main__":
    unittest.main()
