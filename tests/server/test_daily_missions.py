"""Unit tests of the daily missions: what the day's plays count toward them, and their rewards
(python3 -m unittest)."""

import time
import unittest

import daily_missions
import homedata
import players
import present_box
import progress
from rules import master_rows
from test_play_rules import GOLD_ITEM, PlayRulesFixture

SCORE, GOLD, COMBO = 1, 2, 3  # the sample's daily missions, by the value they ask for


class _Rows:
    """The sample master with some tables' rows in place of its own."""

    def __init__(self, master, rows):
        self._master = master
        self._rows = rows
        self.daily_kinds = master.daily_kinds
        self.categories = master.categories

    def rows(self, table):
        return self._rows.get(table) or self._master.rows(table)


class DailyMissionsTest(PlayRulesFixture):
    def setUp(self):
        self.now = int(time.time())
        super().setUp()
        self.daily = daily_missions.DailyMissions(self.api, master_rows.sample(), clock=lambda: self.now)
        self.plays._daily = self.daily

    def clock(self):
        # one clock for the store and the missions: a second passing between two looks at the account
        # would tell its heart count-down apart
        return self.now

    def today(self, session="s1"):
        listed = self.call(self.daily.mission_list, session=session)["payload"]["getUserDailyMissionDataList"]
        return {record["dailyMissionMstId"]: record for record in listed}

    def collect(self, record, session="s1"):
        return self.call(self.daily.receive, {"userDailyMissionDataId": record["userDailyMissionDataId"]}, session)

    def test_the_days_plays_count_up_to_each_target_and_the_next_day_starts_anew(self):
        self.assertEqual([(r["progress"], r["isEnabled"], r["receivedFlag"]) for r in self.today().values()],
                         [(0, 0, 0)] * 3)
        self.play("mission", score=30000, gold=1000, combo=60)
        self.play("score_attack", score=30000, gold=1000, combo=60)
        today = self.today()
        self.assertEqual({m: (r["progress"], r["isEnabled"]) for m, r in today.items()},
                         {SCORE: (50000, 1), GOLD: (2000, 0), COMBO: (100, 1)}, "up to the target, then reached")
        self.assertEqual(self.today("s2")[SCORE]["progress"], 0, "the other account's own")
        self.now += daily_missions.DAY_SECONDS
        tomorrow = self.today()
        self.assertEqual([r["progress"] for r in tomorrow.values()], [0, 0, 0])
        self.assertNotEqual(tomorrow[SCORE]["userDailyMissionDataId"], today[SCORE]["userDailyMissionDataId"])

    def test_a_reached_mission_is_collected_once_into_the_present_box(self):
        self.play("mission", score=60000)
        reached = self.today()[SCORE]
        self.assertEqual(self.payload(self.collect(reached)), {"receiveRewardData": {"isReceive": True,
                                                                                     "rewardId": 1}})
        self.assertEqual(self.received(), [(GOLD_ITEM, 2000)], "the reward, doubled by the running campaign")
        self.assertEqual(self.today()[SCORE]["receivedFlag"], 1)
        before = self.state()
        cases = [("collected before", reached, "s1", players.REQUEST_ALREADY_DONE),
                 ("not reached", self.today()[GOLD], "s1", players.REQUEST_VALIDATION_ERROR),
                 ("another account's", reached, "s2", players.REQUEST_VALIDATION_ERROR)]
        for name, record, session, code in cases:
            with self.subTest(name):
                answer = self.collect(record, session)
                self.assertEqual(answer["errors"][0]["code"], code, answer)
        self.assertEqual(self.state(), before)
        with self.store.transaction(100001) as db:
            self.assertEqual(present_box.waiting_count(db, 100001, self.now), 0)

    def test_running_campaigns_of_a_line_multiply_and_a_mission_no_master_row_names_is_left_out(self):
        master = master_rows.sample()
        rows = {table: list(master.rows(table)) for table in ("DailyMissionMst", "DailyMissionCampaignMst")}
        rows["DailyMissionCampaignMst"].append(dict(rows["DailyMissionCampaignMst"][0], dailyMissionCampaignMstId=99,
                                                    value=5))
        self.daily._master = _Rows(master, rows)
        self.play("mission", score=60000)
        self.assertEqual(self.payload(self.collect(self.today()[SCORE]))["receiveRewardData"]["isReceive"], True)
        self.assertEqual(self.received(), [(GOLD_ITEM, 10000)], "1,000 gold, doubled and then five times")
        rows["DailyMissionMst"] = [row for row in rows["DailyMissionMst"] if row["dailyMissionMstId"] != COMBO]
        with self.assertLogs(daily_missions.LOG, "INFO") as logged:
            self.assertEqual(sorted(self.today()), [SCORE, GOLD])
        self.assertIn("names no running master row", logged.output[0])

    def test_every_modes_end_answer_tells_the_days_missions_after_the_play(self):
        """Mission and tower answers carry them in their mission package, score attack and macaron ones as
        their mission list; the flag says whether the play moved any of them."""
        lists = {"mission": lambda answer: answer["mission"], "tower": lambda answer: answer["mission"],
                 "score_attack": lambda answer: answer, "event": lambda answer: answer}
        played = 0
        for mode, package in lists.items():
            with self.subTest(mode):
                answer = package(self.play(mode, score=20000, gold=100, combo=10))
                played += 1
                self.assertTrue(answer["isUpdateDaily"])
                listed = answer["daily"] if "daily" in answer else answer["mission"]
                self.assertEqual([(d["missionId"], d["actionData"], d["isClear"]) for d in listed],
                                 [(SCORE, '{"score":%d}' % min(50000, 20000 * played), played >= 3),
                                  (GOLD, '{"gold":%d}' % (100 * played), False),
                                  (COMBO, '{"combo":%d}' % (10 * played), False)])
                with self.store.transaction(100001) as db:
                    stars = progress.stars(db, 100001)
                self.assertEqual({d["dailyStar"] for d in listed}, {stars})
        still = self.play("mission", score=0, gold=0, combo=0)["mission"]
        self.assertFalse(still["isUpdateDaily"], "a play that moves none")

    def test_the_basic_data_list_the_same_records(self):
        self.play("mission", score=1234)
        home = homedata.HomeData(self.api, {"type": 0, "days": 0}, clock=lambda: self.now)
        first = self.payload(self.call(home.basic_first))["getBasicDataFirst"]["userDailyMission"]
        everytime = self.payload(self.call(home.basic_everytime))["getBasicDataEverytime"]["userDailyMission"]
        self.assertEqual(first, everytime)
        self.assertEqual(first, list(self.today().values()))


if __name__ == "__main__":
    unittest.main()
