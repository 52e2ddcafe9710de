"""Unit tests of the event rankings from the player store (python3 -m unittest)."""

import time
import unittest

import event_rankings
import event_rules
from rules import master_rows
from test_play_rules import PlayRulesFixture
from test_plays import end_payload

MACARON_EVENT, TOWER_EVENT = 101, 102
OWN, OTHER = 100001, 100002


def macaron_window():
    return next((row["eventStartTime"], row["eventEndTime"]) for row in master_rows.sample().rows("EventCycleMst")
                if row["eventId"] == MACARON_EVENT)


class PeriodPartTest(unittest.TestCase):
    def test_the_run_is_cut_in_three_equal_parts_held_to_the_last(self):
        cases = [(-1, 0), (0, 1), (99, 1), (100, 2), (199, 2), (200, 3), (299, 3), (10_000, 3)]
        self.assertEqual([(now, event_rankings.period_part(0, 299, now)) for now, _ in cases], cases)

    def test_a_run_shorter_than_its_parts_starts_in_the_first_and_ends_in_the_last(self):
        self.assertEqual([event_rankings.period_part(5, 5, now) for now in (4, 5, 6)], [0, 1, 3])


class EventRankingTest(PlayRulesFixture):
    def sample(self, name, user_id, **values):
        self.assertEqual(self.commands["player_sample_" + name](dict(values, userId=user_id)), {})

    def ranking(self, part, session="s1"):
        answer = self.payload(self.call(self.plays.event_ranking, {"eventId": MACARON_EVENT, "periodPart": part},
                                        session))
        return answer["eventRanking"]

    def add_part(self, user_id, part, points):
        with self.store.transaction(user_id) as db:
            event_rankings.add_period_points(db, user_id, MACARON_EVENT, part, points)

    def test_a_macaron_play_counts_toward_the_whole_event_and_the_part_running(self):
        self.store.account(OTHER)
        self.sample("event", OTHER, eventId=MACARON_EVENT, points=5000, plays=1, missionId=1, count=0)
        self.started("event")
        self.call(self.plays.result_event, end_payload("event", eventData='{"macaron" : 7}'))
        now_part = event_rankings.period_part(*macaron_window(), int(time.time()))
        whole, running = self.ranking(0), self.ranking(now_part)
        self.assertEqual(whole["currentPeriod"], now_part)
        self.assertEqual([(u["userId"], u["rank"], u["isOwn"]) for u in whole["userList"]["total"]],
                         [(OTHER, 1, 0), (OWN, 2, 1)], "highest first; the other only played before the parts")
        own = whole["userList"]["total"][1]["totalScore"]
        self.assertGreater(own, 0)
        self.assertEqual([(u["userId"], u["totalScore"]) for u in running["userList"]["total"]], [(OWN, own)])
        friend = running["userList"]["friend"]
        self.assertEqual([(f["userId"], f["isOwn"], f["totalRank"]) for f in friend], [(OWN, 1, 1)])
        self.assertEqual(friend[0]["scoreDetail"][now_part - 1], own)

    def test_a_part_the_player_has_no_score_in_lists_it_unranked_after_the_others(self):
        self.store.set_name(OTHER, "<color=red>Ren</color>")
        self.add_part(OTHER, 2, 300)
        self.add_part(OWN, 1, 40)
        self.add_part(OWN, 1, 2)
        part = self.ranking(2)["userList"]
        self.assertEqual([(u["name"], u["totalScore"], u["rank"]) for u in part["total"]],
                         [("<color=red>Ren</color>", 300, 1), (self.store.account(OWN)["name"], 0, 2)],
                         "the name as typed, tags and all")
        self.assertEqual((part["friend"][0]["totalRank"], part["friend"][0]["scoreDetail"]),
                         (event_rankings.NOT_RANKED, [42, 0, 0]))

    def test_equal_scores_keep_the_user_id_order(self):
        for user_id in (OTHER, OWN):
            self.add_part(user_id, 3, 10)
        total = self.ranking(3, session="s2")["userList"]["total"]
        self.assertEqual([(u["userId"], u["rank"], u["isOwn"]) for u in total], [(OWN, 1, 0), (OTHER, 2, 1)])

    def test_a_part_outside_the_three_is_not_kept(self):
        for part in (0, 4):
            self.add_part(OWN, part, 10)
        self.assertEqual([self.ranking(p)["userList"]["friend"][0]["scoreDetail"] for p in (0, 1)], [[0, 0, 0]] * 2)


class TowerRankingTest(PlayRulesFixture):
    def setUp(self):
        super().setUp()
        self.rankings = event_rankings.EventRankings(self.api, TOWER_EVENT)

    def test_every_player_of_the_tower_is_listed_by_user_id_with_its_full_clears(self):
        self.store.account(OTHER)
        self.commands["player_sample_event"](dict(userId=OTHER, eventId=TOWER_EVENT, points=50, plays=4,
                                                  missionId=1, count=0))
        for mission, step in ((1, 3), (2, 2), (3, 3)):
            self.commands["player_sample_tower"](dict(userId=OTHER, eventId=TOWER_EVENT, missionId=mission,
                                                      progress=0, step=step))
        users = self.payload(self.call(self.rankings.tower, {"eventId": TOWER_EVENT}))["eventTowerRanking"]["userList"]
        self.assertEqual([(u["userId"], u["isOwn"], u["totalScore"], u["scoreDetail"]) for u in users],
                         [(OWN, 1, 0, [0, 0, 0]), (OTHER, 0, 50, [50, 4, 2])])
        self.assertTrue(all(u["supportDataId"] > 0 and u["memberLevel"] >= 1 for u in users))

    def test_another_event_or_none_is_refused(self):
        self.assertEqual(self.error_code(self.rankings.tower, {"eventId": MACARON_EVENT}),
                         event_rules.EVENT_NOT_HOLDING_PUZZLE_RESULT)
        self.assertEqual(self.error_code(self.rankings.tower, {}), event_rules.REQUEST_VALIDATION_ERROR)


if __name__ == "__main__":
    unittest.main()
