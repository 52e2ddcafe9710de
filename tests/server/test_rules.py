"""Unit tests of the game's rules the local server keeps (rules/), apart from the store and the wire."""

import unittest

from rules import (card_score, event_bonus, macaron_count, member_growth, mission_treasure, thresholds, tower_steps,
                   user_rank)
from rules.master_rows import MasterRows, sample
from rules import chance_time
from rules.chance_time import ChanceTime
from rules.mission_goal import MissionGoal

LEVELS = {1: 0, 2: 120, 3: 360, 4: 720, 5: 1200}


class MissionGoalTest(unittest.TestCase):
    def test_a_goal_reads_its_kind_and_need_and_measures_the_play_by_it(self):
        cases = [('{"value":{"score":3000}}', {"score": 2999, "combo": 40}, MissionGoal("score", 3000), 2999),
                 ('{"value":{"combo":11}}', {"score": 9000, "combo": 12}, MissionGoal("combo", 11), 12),
                 ('{"value":{"highestChain":6}}', {"chain": 7}, MissionGoal("highestChain", 6), 7),
                 ('{"macaron":30}', {"score": 5}, MissionGoal("macaron", 30), 0)]
        for target, play, goal, reached in cases:
            with self.subTest(target):
                self.assertEqual(MissionGoal.parse(target), goal)
                self.assertEqual(goal.reached_by(play), reached)
        self.assertIsNone(MissionGoal.parse(""), "an empty target asks for nothing")
        self.assertEqual(MissionGoal("combo", 11).action_data(12), '{"combo":12}')


class MissionTreasureTest(unittest.TestCase):
    ROW = {"stageId": 20001001, "missionId": 0, "treasureId": 305, "dropNumLimit": 3}

    def test_an_end_finds_the_stages_own_treasure_within_the_plays_limit_and_the_days_room(self):
        def sent(*entries):
            return [{"treasureId": treasure, "treasureNum": num} for treasure, num in entries]
        cases = [("one found", sent((305, 1)), 0, 1),
                 ("past the play's limit", sent((305, 5)), 0, 3),
                 ("two entries of the treasure add up", sent((305, 1), (305, 1)), 0, 2),
                 ("within the day's room", sent((305, 3)), 3, 2),
                 ("the day's room used up", sent((305, 2)), 5, 0),
                 ("past the day's limit already", sent((305, 2)), 7, 0),
                 ("another treasure", sent((101, 2)), 0, 0),
                 ("a count below zero", sent((305, -4)), 0, 0),
                 ("nothing sent", None, 0, 0)]
        for name, entries, found_today, found in cases:
            with self.subTest(name):
                self.assertEqual(mission_treasure.counted(self.ROW, entries, found_today, 5), found)
        self.assertEqual(mission_treasure.counted(None, sent((305, 1)), 0, 5), 0, "a stage without treasure")

    def test_the_sample_stages_hold_their_own_treasure_and_the_day_allows_five(self):
        master = sample()
        row = mission_treasure.stage_row(master, 20001001)
        self.assertEqual((row["missionId"], row["treasureId"] in master.items), (0, True))
        self.assertGreater(row["dropRate"], 0)
        self.assertIsNone(mission_treasure.stage_row(master, 99999999))
        self.assertEqual(mission_treasure.daily_limit(master), 5)


class ThresholdsTest(unittest.TestCase):
    def test_a_tier_is_passed_once_by_the_count_that_reaches_it(self):
        tiers = [(10, 1), (30, 2), (60, 5)]
        cases = [(0, 9, []), (9, 10, [(10, 1)]), (10, 29, []), (5, 60, [(10, 1), (30, 2), (60, 5)]), (30, 30, []),
                 (40, 20, [])]
        for before, after, passed in cases:
            with self.subTest(before=before, after=after):
                self.assertEqual(thresholds.passed(tiers, before, after), passed)


class MemberGrowthTest(unittest.TestCase):
    def test_experience_counts_within_the_level_and_fills_up_to_the_next_levels_need_at_the_cap(self):
        cases = [
            ("one point short", 4, 1, 118, 1, member_growth.Growth(1, 119, 0, 120)),
            ("the point that levels starts the next level at 0", 4, 1, 119, 1, member_growth.Growth(2, 0, 1, 360)),
            ("two levels at once", 4, 1, 0, 500, member_growth.Growth(3, 20, 2, 720)),
            ("stopped full at the cap: the next level's need", 4, 3, 400, 5000, member_growth.Growth(4, 1200, 1, 1200)),
            ("nothing past the cap", 4, 4, 1200, 10, member_growth.Growth(4, 1200, 0, 1200)),
            ("the last level holds no experience", 5, 5, 0, 10, member_growth.Growth(5, 0, 0, 0)),
        ]
        for name, cap, level, experience, gained, growth in cases:
            with self.subTest(name):
                self.assertEqual(member_growth.grow(LEVELS, cap, level, experience, gained), growth)

    def test_the_cap_follows_the_limit_breaks_and_a_play_gives_score_and_pieces(self):
        self.assertEqual([member_growth.level_cap([20, 40, 60, 80], n) for n in (0, 1, 3, 9)], [20, 40, 80, 80])
        self.assertEqual(member_growth.play_experience(12345, 7), 130)

    def test_a_break_is_made_full_at_the_cap_and_steps_one_level_past_it_with_no_experience(self):
        cases = [("full at the first cap", 2, 360, 0, (3, 0, 1)), ("at the first cap, one short of full", 2, 359, 0, None),
                 ("short of the cap", 1, 0, 0, None), ("at the cap broken once", 4, 1200, 1, None),
                 ("past the first cap, short of the next", 3, 0, 1, None)]
        for name, level, experience, breaks, after in cases:
            with self.subTest(name):
                self.assertEqual(member_growth.broken(LEVELS, [2, 4], level, experience, breaks), after)


class UserRankTest(unittest.TestCase):
    TABLE = [(1, 0), (2, 200), (3, 600)]

    def test_a_play_gives_a_point_and_one_a_ten_thousand_of_score_up_to_the_most(self):
        self.assertEqual([user_rank.play_points(s) for s in (0, 9999, 10000, 1365939, 10 ** 9)],
                         [1, 1, 2, 100, user_rank.MOST_POINTS])

    def test_the_rank_is_the_highest_reached_with_the_way_to_the_next_in_percent(self):
        cases = [(0, 1, 0), (199, 1, 99), (200, 2, 0), (400, 2, 50), (600, 3, 100), (10 ** 6, 3, 100)]
        for points, rank, ratio in cases:
            with self.subTest(points=points):
                self.assertEqual((user_rank.rank(self.TABLE, points), user_rank.ratio(self.TABLE, points)),
                                 (rank, ratio))


class CardScoreTest(unittest.TestCase):
    def test_the_score_at_a_level_is_the_base_times_its_rate_in_thousandths_rounded_down(self):
        for base, rate, score in ((800, 1000, 800), (1234, 1500, 1851), (7, 1380, 9), (999, 0, 0)):
            with self.subTest(base=base, rate=rate):
                self.assertEqual(card_score.at_level(base, rate), score)


class TowerStepsTest(unittest.TestCase):
    MISSION = {"actionTarget1": '{"value":{"score":1000}}', "rewardId1": 7,
               "actionTarget2": '{"value":{"combo":21}}', "rewardId2": 2, "actionTarget3": "", "rewardId3": 0}

    def test_steps_are_cleared_in_order_and_stay_cleared(self):
        cases = [("the first only", 0, {"score": 1000, "combo": 3}, [(1, 7)]),
                 ("both at once", 0, {"score": 1500, "combo": 21}, [(1, 7), (2, 2)]),
                 ("a missed first step stops the climb", 0, {"score": 999, "combo": 30}, []),
                 ("the second after the first", 1, {"score": 0, "combo": 25}, [(2, 2)]),
                 ("nothing left to clear", 2, {"score": 5000, "combo": 50}, [])]
        for name, base, play, climbed in cases:
            with self.subTest(name):
                self.assertEqual(tower_steps.cleared(self.MISSION, base, play), climbed)
        self.assertEqual(len(tower_steps.goals(self.MISSION)), 2, "an empty target is no step")


class MacaronCountTest(unittest.TestCase):
    NEEDS = {1: 10, 2: 20, 3: 30}

    def test_macarons_move_the_current_mission_and_the_rest_carries_on(self):
        cases = [("short of the mission", 1, 0, 9, ([(1, 0, 9, False)], 1, 9)),
                 ("exactly done", 1, 9, 1, ([(1, 9, 10, True)], 2, 0)),
                 ("done and on into the next", 1, 5, 20, ([(1, 5, 10, True), (2, 0, 15, False)], 2, 15)),
                 ("the last mission done", 3, 25, 99, ([(3, 25, 30, True)], 4, 0)),
                 ("nothing left to do", 4, 0, 50, ([], 4, 0))]
        for name, mission, count, gained, answer in cases:
            with self.subTest(name):
                self.assertEqual(macaron_count.advance(self.NEEDS, mission, count, gained), answer)


class ChanceTimeTest(unittest.TestCase):
    def test_every_third_play_earns_a_chance_time_that_runs_once_started(self):
        self.assertEqual([ChanceTime(plays, 0, 0).left() for plays in (0, 2, 3, 8, 9)], [0, 0, 1, 2, 3])
        self.assertIsNone(ChanceTime(2, 0, 0).started(1000), "none earned")
        started = ChanceTime(3, 0, 0).started(1000)
        # The fifteen minutes the client's confirmation promises.
        self.assertEqual(started, ChanceTime(3, 1, 1900))
        self.assertEqual(started.record(1000), {"value": 200, "valueDefault": 200, "endTime": 1900, "restNum": 0})
        self.assertIsNone(ChanceTime(6, 1, 1900).started(1500), "one runs")
        self.assertEqual([started.rate(now) for now in (1900, 1901)], [200, 100], "until its end")
        self.assertEqual((chance_time.multiplied(7, 200), chance_time.multiplied(7, 100)), (14, 7))


class EventBonusTest(unittest.TestCase):
    def test_each_boosted_member_adds_its_percent(self):
        boosts = {20002101: 50, 20002102: 30}
        self.assertEqual(event_bonus.effects(boosts, [20001201, 20002102, 20002101, 20001201]), [0, 30, 50, 0])
        self.assertEqual([event_bonus.raised(10, e) for e in ([], [50], [50, 30], [0, -5])], [10, 15, 18, 10])


class MasterRowsTest(unittest.TestCase):
    def test_the_rows_are_those_the_client_downloads(self):
        rows = sample()
        self.assertIs(sample(), rows, "made once")
        self.assertIn(20001001, rows.stage_ids)
        self.assertNotIn(20004001, rows.stage_ids, "a withdrawn stage is held by no play")
        self.assertEqual(rows.missions[(1, 20001001, 3)]["actionTarget"], '{"value":{"score":3000}}')
        self.assertEqual(rows.missions[(2, 20001001, 2)]["actionTarget"], '{"value":{"combo":11}}')
        self.assertEqual(rows.star_tiers()[0], (10, 1))
        self.assertEqual([line["num"] for line in rows.reward_lines(2)], [5000, 3])
        self.assertEqual(rows.missions[(0, 20001002, 2)]["releaseSecretAction"], '{"value":{"highestChain":7}}')

    def test_the_weekly_tiers_are_those_of_the_week_holding_the_time(self):
        import datetime
        rows = MasterRows(reference=datetime.date(2026, 12, 31))  # a Thursday
        thursday = 1798675200
        self.assertEqual(rows.weekly_tiers(thursday), [(100000, 1), (1000000, 10)])
        self.assertEqual(rows.week_start(thursday), thursday - 3 * 86400, "from the Monday")
        self.assertEqual(rows.weekly_tiers(0), [], "no week holds 1970")


if __name__ == "__main__":
    unittest.main()
