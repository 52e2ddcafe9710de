"""Unit tests of what the plays earn by the game's rules, in the player store (python3 -m unittest)."""

import unittest

import event_rules
import homedata
import players
import present_box
import plays
import progress
import progress_samples
from rules import master_rows
from test_plays import MINI_EVENT, PlayerDataFixture, end_payload

LEADER, SECOND = 20001201, 20001202  # two of the sample's starting members
MISSION_STAGE = {"stageId": 20001001, "stageType": 1}
MACARON_ITEM = 305
GOLD_ITEM, HEART_ITEM, JEWEL_ITEM = 101, 201, 601


class PlayRulesFixture(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.plays = plays.Plays(self.api, plays.mode_stages(players.CONTENT_ROOT))
        self.commands = {}
        progress_samples.register(self.commands, self.store, master_rows.sample())

    def script(self, name, **values):
        self.assertEqual(self.commands["player_sample_" + name](dict(values, userId=100001)), {})

    def payload(self, answer):
        self.assertIn("payload", answer, answer)
        return answer["payload"]

    def started(self, mode, tickets=None, gold=(), jewel=(), lender=None):
        prepare = {"mission": lambda: self.call(self.plays.prepare_mission, MISSION_STAGE),
                   "score_attack": lambda: self.call(self.plays.prepare_score_attack),
                   "event": lambda: self.call(self.plays.prepare_event),
                   "tower": lambda: self.call(self.plays.prepare_tower)}[mode]
        prepared = self.payload(prepare())
        start = {"heart": 1}
        if tickets is not None or gold or jewel:
            start["itemList"] = {"gold": list(gold), "jewel": list(jewel), "ticket": tickets or []}
        if lender is not None:
            start["helperData"] = {"userId": lender, "memberId": plays.STAND_IN_LENDER["memberId"], "follow": 0,
                                   "getReward": 0}
        name = "pushStartButtonTower" if mode == "tower" else "pushStartButton"
        self.payload(self.call(self.plays.start(mode, name), start))
        return prepared

    def play(self, mode, lender=None, **values):
        self.started(mode, lender=lender)
        handler = {"mission": self.plays.result_mission, "score_attack": self.plays.result_score_attack,
                   "event": self.plays.result_event, "tower": self.plays.result_tower}[mode]
        answer = self.payload(self.call(handler, end_payload(mode, **values)))
        return next(iter(answer.values()))

    def received(self):
        """[(item id, number)] of every present waiting, received now through the box."""
        box = present_box.PresentBox(self.api, master_rows.sample())
        waiting = self.payload(self.call(box.present_data, {"filterType": 0, "sortType": 0}))
        ids = [present["presentDataId"] for present in waiting["getPresentData"]["receipt"]]
        answer = self.payload(self.call(box.receive_data, {"presentDataIdList": ids, "presentCardDataIdList": [],
                                                           "executeTime": 0}))["receivePresentData"]
        self.assertEqual((answer["receivedId"], answer["errorId"]), ([], []))
        return [(line["itemId"], line["itemNum"]) for line in answer["result"]]

    def state(self):
        """All the account's rows a play may change."""
        with self.store.transaction(100001) as db:
            rows = (progress.missions(db, 100001), progress.members(db, 100001))
        return (self.store.account(100001), self.store.player(100001), self.store.items(100001),
                self.store.stage_scores(100001), self.store.cards(100001)) + rows


class FollowBonusTest(PlayRulesFixture):
    LENDER = plays.STAND_IN_LENDER["userId"]

    def setUp(self):
        super().setUp()
        self.now = 1767225600
        self.plays = plays.Plays(self.api, plays.mode_stages(players.CONTENT_ROOT), clock=lambda: self.now)

    def offered(self):
        prepared = self.payload(self.call(self.plays.prepare_score_attack))["preparePuzzle"]
        return prepared["followBonusGold"], prepared["helper"][0]["isGetReward"]

    def gold_of(self, mode, lender):
        gold = self.store.account(100001)["gold"]
        self.play(mode, lender=lender, gold=0)
        return self.store.account(100001)["gold"] - gold

    def test_the_lenders_bonus_is_paid_once_a_day_and_the_prepares_tell_it_taken(self):
        self.assertEqual(self.offered(), ({"follow": 100, "nonFollow": 50}, False))
        self.assertEqual(self.gold_of("mission", self.LENDER), 50, "the stand-in lender is not followed")
        self.assertEqual(self.offered()[1], True)
        self.assertEqual(self.gold_of("tower", self.LENDER), 0, "the day's bonus of this lender is paid")
        self.now += 86400
        self.assertEqual(self.offered()[1], False)
        self.assertEqual(self.gold_of("score_attack", self.LENDER), 50)

    def test_a_play_without_an_offered_lender_earns_no_bonus(self):
        for name, lender in (("no helper", None), ("none chosen", 0), ("a lender never offered", 12345)):
            with self.subTest(name):
                self.assertEqual(self.gold_of("mission", lender), 0)
        self.assertEqual(self.offered()[1], False)

    def test_a_start_whose_helper_names_no_user_id_is_refused_and_spends_nothing(self):
        self.payload(self.call(self.plays.prepare_mission, MISSION_STAGE))
        before = self.state()
        start = {"heart": 1, "helperData": {"userId": "900001"}}
        self.assertEqual(self.error_code(self.plays.start("mission", "pushStartButton"), start),
                         players.REQUEST_VALIDATION_ERROR)
        self.assertEqual(self.state(), before)


class MissionPlayTest(PlayRulesFixture):
    def test_a_first_clear_pays_once_and_the_second_play_starts_from_it(self):
        self.script("member", memberId=LEADER, level=1, experience=119)
        members = {"memberList": [LEADER, SECOND], "eraseList": [5, 3]}
        first = self.play("mission", score=3000, gold=12, **members)
        self.assertEqual(first["mission"]["stage"], {
            "missionNeed": 3000, "missionProgress": 3000, "missionEffectValue": 0, "userData": '{"score":3000}',
            "isClear": True, "isFirstClear": True, "isAreaComplete": False})
        self.assertEqual((first["result"]["rewardItem"], first["result"]["star"]), ([101], 1))
        grown = {m["memberId"]: (m["memberLevel"], m["experience"], m["experienceNext"]) for m in first["member"]}
        self.assertEqual(grown, {LEADER: (2, 34, 360), SECOND: (1, 33, 120)},
                         "a point a hundred and a piece; level 2 takes its 120 off the leader's 154")
        self.assertEqual(self.store.account(100001)["gold"], 30000 + 12 + 100, "the play's gold and the reward")

        prepared = self.started("mission")
        self.assertEqual(prepared["preparePuzzle"]["stage"],
                         [{"stageId": 20001001, "missionId": 3, "actionData": '{"score":3000}', "isClear": 1}])
        second = self.payload(self.call(self.plays.result_mission, end_payload("mission", score=1000, gold=12,
                                                                               **members)))["resultPuzzle"]
        self.assertEqual((second["mission"]["stage"]["missionProgress"], second["mission"]["stage"]["isClear"],
                          second["mission"]["stage"]["isFirstClear"]), (3000, True, False), "the best stays")
        self.assertEqual((second["result"]["rewardItem"], second["result"]["star"]), ([], 1))
        self.assertEqual([m["experience"] for m in second["member"]], [49, 46])
        self.assertEqual(self.store.account(100001)["gold"], 30000 + 12 + 100 + 12)

    def test_progress_short_of_the_goal_is_kept_and_the_members_not_owned_gain_nothing(self):
        played = self.play("mission", score=2000, memberList=[1001, LEADER], eraseList=[5, 3])
        self.assertEqual((played["mission"]["stage"]["missionProgress"], played["mission"]["stage"]["isClear"]),
                         (2000, False))
        self.assertEqual([m["memberId"] for m in played["member"]], [LEADER])
        self.assertEqual(self.play("mission", missionId=0)["mission"].get("stage"), None, "a free play")

    def test_the_tenth_star_pays_its_reward(self):
        for mission in range(1, 10):
            self.script("mission", stageId=20001002, stageType=1, missionId=mission, progress=99999, isClear=True)
        jewels = self.store.account(100001)["jewel"]
        played = self.play("mission", score=3000)
        self.assertEqual((played["result"]["star"], played["result"]["starUpRewardItem"]), (10, [1]))
        self.assertEqual(self.store.account(100001)["jewel"], jewels, "the reward waits in the present box")
        self.assertEqual(self.received(), [(JEWEL_ITEM, 50)])
        self.assertEqual(self.store.account(100001)["jewel"], jewels + 50)

    def test_the_last_mission_of_an_area_completes_it(self):
        for mission in range(1, 21):
            if mission != 3:
                self.script("mission", stageId=20001001, stageType=1, missionId=mission, progress=1, isClear=True)
        self.assertTrue(self.play("mission", score=3000)["mission"]["stage"]["isAreaComplete"])


class RankTest(PlayRulesFixture):
    def test_every_play_adds_rank_points_and_the_rank_reached_sends_its_reward(self):
        home = homedata.HomeData(self.api, {"type": 0, "days": 0})
        self.script("rank", points=8990)
        played = self.play("mission", score=99999)
        self.assertEqual(played["result"]["rankPoint"], 10)
        after = self.payload(self.call(home.basic_after_puzzle))["getBasicDataAfterPuzzle"]
        self.assertEqual((after["userRank"], after["userRankRatio"]), (10, 0), "9000 points: rank 10 at 9000")
        self.assertEqual(self.received(), [(JEWEL_ITEM, 50)], "rank 10's reward")
        self.play("tower", missionId=6, score=0)
        after = self.payload(self.call(home.basic_after_puzzle))["getBasicDataAfterPuzzle"]
        self.assertEqual((after["userRank"], after["userRankRatio"]), (10, 0), "9001 of the 11000 rank 11 takes")
        self.assertEqual(self.received(), [])


class MiniEventTest(PlayRulesFixture):
    def test_every_mode_adds_to_the_total_kept_in_the_store_and_a_tier_passed_pays(self):
        self.script("event", eventId=MINI_EVENT, points=99000, plays=0, missionId=1, count=0)
        jewels = self.store.account(100001)["jewel"]
        first = self.play("mission", score=999)["miniEvent"][0]
        self.assertEqual((first["beforeScore"], first["afterScore"], first["rewardIdList"]), (99000, 99999, []))
        self.plays = plays.Plays(self.api, plays.mode_stages(players.CONTENT_ROOT))  # a server run anew
        second = self.play("tower", missionId=6, score=1)["miniEvent"][0]
        self.assertEqual((second["beforeScore"], second["afterScore"], second["rewardIdList"]), (99999, 100000, [1]))
        self.assertEqual(self.received(), [(JEWEL_ITEM, 50)])
        self.assertEqual(self.store.account(100001)["jewel"], jewels + 50)


class SecretMissionTest(PlayRulesFixture):
    SECRET_STAGE = {"stageId": 20001002, "stageType": 1}

    def secret_play(self, **values):
        self.call(self.plays.prepare_mission, self.SECRET_STAGE)
        self.payload(self.call(self.plays.start("mission", "pushStartButton"), {"heart": 1}))
        answer = self.call(self.plays.result_mission, end_payload("mission", stageId=20001002, **values))
        return answer

    def test_a_chain_opens_the_secret_missions_it_reaches_and_a_secret_play_counts_toward_its_own(self):
        opened = self.payload(self.secret_play(chain=7, missionId=0))["resultPuzzle"]["openSecretMission"]
        self.assertEqual(opened, [{"stageId": 20001002, "missionId": 1}, {"stageId": 20001002, "missionId": 2}],
                         "a chain of 6 opens the first, of 7 the second")
        self.assertEqual(self.payload(self.secret_play(chain=7, missionId=0))["resultPuzzle"]["openSecretMission"],
                         [], "opened once")
        listed = self.payload(self.call(self.plays.prepare_mission, self.SECRET_STAGE))["preparePuzzle"]
        self.assertEqual([(s["missionId"], s["isOpen"], s["isFirstPlay"]) for s in listed["secretMission"]],
                         [(1, 1, 1), (2, 1, 1)])
        self.payload(self.call(self.plays.start("mission", "pushStartButton"), {"heart": 1}))
        played = self.payload(self.call(self.plays.result_mission, end_payload(
            "mission", stageId=20001002, secretId=2, missionId=0, combo=11)))["resultPuzzle"]
        self.assertEqual((played["mission"]["stage"]["isFirstClear"], played["result"]["star"]), (True, 1),
                         "the second secret mission asks for a combo of 11")

    def test_a_secret_mission_not_opened_is_refused(self):
        self.assertEqual(self.secret_play(secretId=3, missionId=0)["errors"][0]["code"], 52003)


class BadRequestTest(PlayRulesFixture):
    def test_a_result_sent_twice_is_refused_and_changes_the_store_once(self):
        self.play("mission", score=3000, memberList=[LEADER], eraseList=[5], eraseLeader=5, eraseAll=5)
        after_first = self.state()
        again = self.call(self.plays.result_mission, end_payload("mission", score=3000, memberList=[LEADER],
                                                                 eraseList=[5], eraseLeader=5, eraseAll=5))
        self.assertEqual(again["errors"][0]["code"], players.REQUEST_ALREADY_DONE)
        self.assertEqual(self.state(), after_first)

    def test_an_unknown_stage_or_mission_gets_its_error_and_changes_nothing(self):
        for stage in (99999999, 20004001):
            with self.subTest(stage=stage):
                self.assertEqual(self.error_code(self.plays.prepare_mission, {"stageId": stage, "stageType": 1}),
                                 52005)
        self.started("mission")
        before = self.state()
        self.assertEqual(self.error_code(self.plays.result_mission, end_payload("mission", missionId=999)), 52003)
        self.assertEqual(self.state(), before)
        self.assertIn("payload", self.call(self.plays.result_mission, end_payload("mission")),
                      "the play still runs")

    def test_a_play_never_started_is_refused(self):
        self.assertEqual(self.error_code(self.plays.result_tower, end_payload("tower")), players.NO_PLAY)
        self.started("tower")
        self.assertEqual(self.error_code(self.plays.result_tower, end_payload("tower", eventId=105)), 52007,
                         "an event that is not held")

    def test_a_start_pays_with_the_tickets_held_and_refuses_those_not_held(self):
        start = self.plays.start("mission", "pushStartButton")
        for tickets in ([304, 304], [999], [302, 302, 302]):
            with self.subTest(tickets=tickets):
                self.call(self.plays.prepare_mission, MISSION_STAGE)
                before = self.state()
                answer = self.call(start, {"heart": 1, "itemList": {"gold": [], "jewel": [], "ticket": tickets}})
                self.assertEqual(answer["errors"][0]["code"], players.ITEM_LACK)
                self.assertEqual(self.state(), before)
        self.started("mission", tickets=[302, 304])
        self.assertEqual([(i["itemId"], i["itemNum"]) for i in self.store.items(100001) if i["itemCategory"] == 3],
                         [(302, 1), (304, 0)])

    def test_the_boost_items_bought_cost_their_price_and_what_cannot_be_bought_changes_nothing(self):
        account = self.store.account(100001)
        self.started("mission", gold=[301, 303], jewel=[305])
        after = self.store.account(100001)
        self.assertEqual((after["gold"], after["jewel"]), (account["gold"] - 600, account["jewel"] - 3))
        start = self.plays.start("mission", "pushStartButton")
        cases = [("gold short", {"gold": [301] * 200, "jewel": [], "ticket": []}, players.GOLD_SHORT),
                 ("jewels short", {"gold": [], "jewel": [301] * 40, "ticket": []}, players.JEWEL_SHORT),
                 ("no boost item", {"gold": [501], "jewel": [], "ticket": []}, players.ITEM_LACK),
                 ("a ticket short beside a purchase", {"gold": [301], "jewel": [], "ticket": [999]}, players.ITEM_LACK),
                 ("a payment missing", {"gold": [301]}, players.REQUEST_VALIDATION_ERROR)]
        for name, items, code in cases:
            with self.subTest(name):
                self.call(self.plays.prepare_mission, MISSION_STAGE)
                before = self.state()
                self.assertEqual(self.error_code(start, {"heart": 1, "itemList": items}), code)
                self.assertEqual(self.state(), before)


class ScoreAttackTest(PlayRulesFixture):
    def test_the_week_sums_its_scores_and_pays_each_tier_passed(self):
        self.assertEqual(self.play("score_attack", score=4000)["scoreAttack"]["totalScore"], 4000)
        self.assertEqual(self.play("score_attack", score=5000)["scoreAttack"]["totalScore"], 9000)
        self.assertEqual(self.started("score_attack")["preparePuzzle"]["totalScore"], 9000)
        self.script("weekly", total=99999)
        jewels = self.store.account(100001)["jewel"]
        passed = self.play("score_attack", score=1)["scoreAttack"]
        self.assertEqual(passed["scoreReward"], [{"totalScore": 100000, "rewardMstId": 1}])
        self.assertEqual(self.received(), [(JEWEL_ITEM, 50)])
        self.assertEqual(self.store.account(100001)["jewel"], jewels + 50)
        self.assertEqual(self.play("score_attack", score=1)["scoreAttack"]["scoreReward"], [], "paid once")
        self.assertEqual(self.received(), [])

    def test_the_weeks_best_score_pays_its_high_score_tiers_once_and_the_next_login_lists_them_once(self):
        """The best is the highest single score attack of the week, whatever a mission scores; the 50,000
        tier's reward is 5,000 gold and 3 hearts."""
        home = homedata.HomeData(self.api, {"type": 0, "days": 0})

        def week_best():
            first = self.payload(self.call(home.basic_first))["getBasicDataFirst"]
            after = self.payload(self.call(home.basic_after_puzzle))["getBasicDataAfterPuzzle"]
            self.assertEqual(first["basicData"]["weeklyHighScore"], after["weeklyHighScore"])
            return after["weeklyHighScore"], first["highScoreReward"]

        self.play("mission", score=90000)
        self.assertEqual(week_best(), (0, []), "a mission's score is none of the week's")
        self.play("score_attack", score=30000)
        self.play("score_attack", score=20000)
        self.assertEqual(week_best(), (30000, []))
        self.assertEqual(self.received(), [(JEWEL_ITEM, 50)], "the mini event's first tier, none of the best's")
        self.script("weekly", total=0, best=49999)
        self.play("score_attack", score=50000)
        self.assertEqual(sorted(self.received()), [(GOLD_ITEM, 5000), (HEART_ITEM, 3)])
        self.assertEqual(week_best(), (50000, [{"targetScore": 50000, "itemMstId": GOLD_ITEM, "num": 5000},
                                               {"targetScore": 50000, "itemMstId": HEART_ITEM, "num": 3}]))
        self.assertEqual(week_best(), (50000, []), "listed once")
        self.script("weekly", total=0)  # short of the weekly total's first tier again, the best kept
        self.play("score_attack", score=60000)
        self.assertEqual((week_best(), self.received()), ((60000, []), []), "the tier is passed once")
        self.assertEqual(self.payload(self.call(home.basic_first, session="s2"))["getBasicDataFirst"]
                         ["highScoreReward"], [], "the other account's own")


class TowerTest(PlayRulesFixture):
    def test_each_step_cleared_pays_its_reward_and_the_next_play_climbs_on(self):
        first = self.play("tower", missionId=1, score=1000, combo=4)["eventData"]["stage"]
        self.assertEqual((first["baseStep"], first["clearStepList"], first["missionNeed"]), (0, [1], 21))
        self.assertEqual(self.received(), [(MACARON_ITEM, 10)])
        self.assertIn((MACARON_ITEM, 10), [(i["itemId"], i["itemNum"]) for i in self.store.items(100001)])
        gold = self.store.account(100001)["gold"]
        second = self.play("tower", missionId=1, score=0, combo=21, gold=0)["eventData"]["stage"]
        self.assertEqual((second["baseStep"], second["clearStepList"], second["progressBase"]), (1, [2], 1000))
        self.assertEqual(sorted(self.received()), [(GOLD_ITEM, 5000), (HEART_ITEM, 3)], "the step's two lines")
        self.assertEqual(self.store.account(100001)["gold"], gold + 5000)
        listed = self.started("tower")["getHoldingEventTower"]
        self.assertEqual(listed["userMissionList"],
                         [{"missionId": 1, "actionData": '{"score":1000}', "isClear": True, "step": 2}])
        self.assertEqual(listed["totalEventPoint"], 10)

    def test_the_points_tier_passed_is_paid(self):
        self.script("event", eventId=102, points=995, plays=0, missionId=1, count=0)
        played = self.play("tower", missionId=6, score=500)
        self.assertEqual((played["totalEventPoint"], played["eventData"]["stage"]["towerRewardMstId"]), (1000, [7]))


class TowerAreaTest(PlayRulesFixture):
    AREA = range(1, 51)  # the sample tower's first area, two steps a mission

    def test_the_play_that_clears_an_areas_last_step_completes_it_and_sends_its_reward(self):
        for mission in self.AREA:
            self.script("tower", eventId=102, missionId=mission, progress=0, step=1 if mission == 50 else 2)
        short = self.play("tower", missionId=50, score=50000, combo=19)["eventData"]["stage"]
        self.assertEqual((short["clearStepList"], short["isAreaComplete"]), ([], False), "a step short")
        done = self.play("tower", missionId=50, score=0, combo=20)["eventData"]["stage"]
        self.assertEqual((done["clearStepList"], done["isAreaComplete"], done["isHard"]), ([2], True, False))
        self.assertEqual((done["completeItemMstId"], done["completeItemNum"]), (301, 2))
        self.assertEqual(sorted(self.received()), [(GOLD_ITEM, 5000), (HEART_ITEM, 3), (301, 2), (302, 2)],
                         "the step's reward and the area's")
        again = self.play("tower", missionId=1, score=10 ** 6, combo=99)["eventData"]["stage"]
        self.assertFalse(again["isAreaComplete"], "an area completes once")

    def test_a_hard_area_lists_its_steps_and_its_plays_are_hard(self):
        # The sample tower's hard area 1 (id 101) holds missions 151 to 170; all but the last are cleared.
        for mission in range(151, 170):
            self.script("tower", eventId=102, missionId=mission, progress=0, step=2)
        listed = self.started("tower")["getHoldingEventTower"]["hardModeMissionList"]
        self.assertEqual(listed, [{"areaId": area, "isCompleteHard": False, "stepNumClearHard": cleared,
                                   "stepNumMaxHard": 40, "isHard": True}
                                  for area, cleared in ((1, 38), (2, 0), (3, 0))])
        played = self.payload(self.call(self.plays.result_tower, end_payload("tower", missionId=170, score=170000,
                                                                             combo=99)))
        stage = played["resultEventTowerMission"]["eventData"]["stage"]
        self.assertEqual((stage["isHard"], stage["isAreaComplete"]), (True, True))


class MacaronTest(PlayRulesFixture):
    def test_a_chance_time_started_doubles_the_macarons_that_move_the_missions(self):
        fresh = self.started("event")["getHoldingEvent"]
        self.assertEqual(fresh["chanceTimeData"], {"value": 100, "valueDefault": 200, "endTime": 0, "restNum": 0})
        self.assertEqual(fresh["userMission"]["missionId"], 1)
        self.assertEqual(self.error_code(self.plays.start_chance_time), players.REQUEST_VALIDATION_ERROR,
                         "none earned yet")
        self.script("event", eventId=101, points=0, plays=3, missionId=1, count=9)
        prepared = self.started("event")["getHoldingEvent"]
        self.assertEqual((prepared["chanceTimeData"]["value"], prepared["chanceTimeData"]["restNum"]), (100, 1))
        chance = self.payload(self.call(self.plays.start_chance_time))["setChanceTime"]["chanceTimeData"]
        self.assertEqual((chance["value"], chance["restNum"]), (200, 0))
        self.assertGreater(chance["endTime"], 0)
        self.assertEqual(self.error_code(self.plays.start_chance_time), players.REQUEST_VALIDATION_ERROR,
                         "one runs")
        answer = self.payload(self.call(self.plays.result_event, end_payload("event", eventData='{"macaron" : 3}')))
        data = answer["resultEventMission"]["eventData"]
        self.assertEqual((data["macaron"]["resultMacaron"], data["macaron"]["chanceTimeRate"]), (6, 200))
        self.assertEqual(data["eventResult"], [{"missionId": 1, "macaron": {"before": 9, "after": 10}, "isClear": True},
                                               {"missionId": 2, "macaron": {"before": 0, "after": 5},
                                                "isClear": False}])
        self.assertEqual(self.received(), [(MACARON_ITEM, 10)])
        self.assertIn((MACARON_ITEM, 10), [(i["itemId"], i["itemNum"]) for i in self.store.items(100001)])
        after = self.started("event")["getHoldingEvent"]
        self.assertEqual((after["userMission"]["missionId"], after["userMission"]["actionData"]), (2, '{"macaron":5}'))
        self.assertEqual([r["isClear"] for r in after["rewardList"]["normalReward"][:3]], [True, False, False])

    def test_every_fifth_mission_is_extra_and_pays_twice(self):
        listed = self.started("event")["getHoldingEvent"]["rewardList"]
        self.assertEqual([r["missionId"] for r in listed["extraReward"]],
                         [m["missionId"] for m in listed["normalReward"] if m["missionId"] % 5 == 0])
        self.assertTrue(listed["extraReward"], "the sample's run reaches a fifth mission")
        self.script("event", eventId=101, points=0, plays=0, missionId=5, count=48)
        self.started("event")
        data = self.payload(self.call(self.plays.result_event, end_payload("event", eventData='{"macaron" : 3}')))
        cleared = data["resultEventMission"]["eventData"]["eventResult"]
        self.assertEqual([(r["missionId"], r["isClear"]) for r in cleared], [(5, True), (6, False)])
        self.assertEqual(len(self.received()), 2, "the mission's reward and the extra one")
        after = self.started("event")["getHoldingEvent"]["rewardList"]["extraReward"]
        self.assertTrue(after[0]["isClear"])

    def test_the_ranking_lists_the_player_with_the_events_macarons(self):
        self.script("event", eventId=101, points=1234, plays=0, missionId=1, count=0)
        answer = self.payload(self.call(self.plays.event_ranking, {"eventId": 101, "periodPart": 0}))
        ranking = answer["eventRanking"]
        self.assertIn(ranking["currentPeriod"], (1, 2, 3), "the sample's run has begun")
        self.assertEqual([f["isOwn"] for f in ranking["userList"]["friend"]], [1])
        own = ranking["userList"]["total"]
        self.assertEqual([(u["isOwn"], u["rank"], u["totalScore"]) for u in own], [(1, 1, 1234)])
        self.assertEqual(self.error_code(self.plays.event_ranking, {"eventId": 7, "periodPart": 0}),
                         event_rules.EVENT_NOT_HOLDING_PUZZLE_RESULT)
        self.assertEqual(self.error_code(self.plays.event_ranking, {"eventId": 101}), players.REQUEST_VALIDATION_ERROR)

    def test_without_a_chance_time_the_macarons_count_once(self):
        self.script("event", eventId=101, points=0, plays=3, missionId=1, count=0)
        self.started("event")
        answer = self.payload(self.call(self.plays.result_event, end_payload("event", eventData='{"macaron" : 3}')))
        macaron = answer["resultEventMission"]["eventData"]["macaron"]
        self.assertEqual((macaron["resultMacaron"], macaron["chanceTimeRate"]), (3, 0))


class BonusStageTest(PlayRulesFixture):
    BONUS_EVENT = 103  # the sample's bonus cycle of the macaron event

    def prepared(self):
        return self.payload(self.call(self.plays.prepare_event))["getHoldingEvent"]

    def bonus_play(self, macarons):
        self.started("event")
        return self.call(self.plays.result_event, end_payload("event", eventId=self.BONUS_EVENT,
                                                              eventData='{"macaron" : %d}' % macarons))

    def test_five_missions_cleared_open_a_bonus_stage_that_enough_macarons_clear_once(self):
        fresh = self.prepared()["bonusMission"]
        self.assertEqual((fresh["eventId"], fresh["isAppearing"], fresh["achievementNum"]), (103, False, 0))
        self.assertEqual(self.bonus_play(30)["errors"][0]["code"], event_rules.EVENT_NOT_HOLDING_PUZZLE_RESULT,
                         "no bonus stage open yet")

        self.script("event", eventId=101, points=0, plays=0, missionId=6, count=2)
        opened = self.prepared()["bonusMission"]
        self.assertEqual((opened["isAppearing"], opened["isFirstPlayed"], opened["missionId"]), (True, True, 1))
        short = self.payload(self.bonus_play(10))["resultEventMission"]["eventData"]["bonusResult"]
        self.assertEqual(short, [{"missionId": 1, "macaron": {"before": 0, "after": 10}, "isClear": False,
                                  "rewardId": 5}])
        cleared = self.payload(self.bonus_play(30))["resultEventMission"]["eventData"]
        self.assertEqual((cleared["bonusResult"][0]["isClear"], cleared["eventResult"]), (True, []))
        self.assertEqual(sorted(self.received()), [(301, 2), (302, 2)])
        after = self.prepared()
        self.assertEqual((after["bonusMission"]["isAppearing"], after["bonusMission"]["achievementNum"]), (False, 1))
        self.assertEqual((after["userMission"]["missionId"], after["userMission"]["actionData"]), (6, '{"macaron":2}'),
                         "the bonus plays left the missions as they were")
        self.assertEqual(self.bonus_play(30)["errors"][0]["code"], event_rules.EVENT_NOT_HOLDING_PUZZLE_RESULT)


class EventBonusTest(PlayRulesFixture):
    def test_a_boosted_team_member_raises_the_macarons_and_the_tower_lists_its_boosts(self):
        self.store.add_member(100001, 20002101)
        self.store.set_teams(100001, [{"team": 1, "members": [20001201, 20002101, 20001203]}])
        self.started("event")
        answer = self.payload(self.call(self.plays.result_event, end_payload("event", eventData='{"macaron" : 10}')))
        data = answer["resultEventMission"]["eventData"]
        self.assertEqual([bonus["effect"] for bonus in data["member"]], [0, 50, 0, 0], "the team, then the helper")
        self.assertEqual((data["macaron"]["memberBonus"], data["macaron"]["resultMacaron"]), (50, 15))
        boosts = self.started("tower")["getHoldingEventTower"]["eventEffect"]
        self.assertEqual([(b["memberId"], b["effect"]) for b in boosts], [(20003104, 40)])


class KeptAcrossRunsTest(PlayRulesFixture):
    def test_a_new_server_on_the_same_store_continues_from_the_plays(self):
        self.play("mission", score=3000, memberList=[LEADER], eraseList=[5], eraseLeader=5, eraseAll=5)
        reopened = players.Players(self.store_path, players.sample_player.load(players.CONTENT_ROOT))
        with reopened.transaction(100001) as db:
            self.assertEqual(progress.stars(db, 100001), 1)
            self.assertEqual(progress.members(db, 100001), {LEADER: (1, 35)})
        with reopened.transaction(100002) as db:
            self.assertEqual(progress.stars(db, 100002), 0, "the other account's own")


if __name__ == "__main__":
    unittest.main()
