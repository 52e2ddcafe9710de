"""Unit tests of the plays and teams the local server answers from the player data (python3 -m unittest)."""

import os
import tempfile
import unittest

import players
import plays


class PlayerDataFixture(unittest.TestCase):
    """A store of two accounts, each with its session: "s1" is 100001, "s2" 100002."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.store = players.Players(os.path.join(self.folder.name, "players.sqlite3"),
                                     players.sample_player.load(players.CONTENT_ROOT))
        self.api = players.PlayerApi(self.store, {"s1": 100001, "s2": 100002}.get,
                                     players.first_draw_pool(players.CONTENT_ROOT),
                                     players.draw_catalogue(players.CONTENT_ROOT))

    def tearDown(self):
        self.folder.cleanup()

    @staticmethod
    def call(handler, payload=None, session="s1"):
        return players.answering(handler)({"sessionId": session, "payload": payload or {}}, None)

    def error_code(self, handler, payload=None, session="s1"):
        answer = self.call(handler, payload, session)
        self.assertIn("errors", answer, answer)
        return answer["errors"][0]["code"]


class PlaysTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.plays = plays.Plays(self.api, plays.mode_stages(players.CONTENT_ROOT))
        self.stage = {"stageId": 20001001, "stageType": 1}

    def play_mission(self, score, hearts=1):
        self.call(self.plays.prepare_mission, self.stage)
        self.call(self.plays.start("mission", "pushStartButton"), {"heart": hearts})
        return self.call(self.plays.result_mission, {"score": score})["payload"]["resultPuzzle"]

    def test_a_start_spends_the_hearts_it_sends_and_the_result_keeps_the_best_score(self):
        prepared = self.call(self.plays.prepare_mission, self.stage)["payload"]["preparePuzzle"]
        self.assertEqual(prepared["userData"]["actionNormal"], 5)
        self.assertEqual(prepared["stageScore"], 0)
        self.assertEqual([(item["itemMstId"], item["itemNum"]) for item in prepared["puzzleItem"]], [(302, 2), (304, 1)],
                         "the held boost items, not the level tickets")
        started = self.call(self.plays.start("mission", "pushStartButton"), {"heart": 2})["payload"]
        self.assertEqual(started["pushStartButton"]["userData"]["actionNormal"], 3)
        self.assertEqual(self.store.account(100002)["hearts"], 5, "the other account keeps its hearts")
        result = self.call(self.plays.result_mission, {"score": 900})["payload"]["resultPuzzle"]
        self.assertTrue(result["result"]["isHighScoreFlag"])

        self.assertFalse(self.play_mission(500)["result"]["isHighScoreFlag"])
        self.assertEqual(self.store.stage_scores(100001),
                         [{"stageId": 20001001, "stageType": 1, "highScore": 900, "clears": 2}])
        again = self.call(self.plays.prepare_mission, self.stage)["payload"]["preparePuzzle"]
        self.assertEqual(again["stageScore"], 900)

    def test_steps_out_of_order_or_unpaid_are_refused_and_change_nothing(self):
        start = self.plays.start("mission", "pushStartButton")
        cases = [
            ("a start before a prepare", start, {"heart": 1}, players.NO_PLAY),
            ("a result before a start", self.plays.result_mission, {"score": 1}, players.NO_PLAY),
            ("an encore before a start", self.plays.encore, {"mode": 2}, players.NO_PLAY),
        ]
        for name, handler, payload, code in cases:
            with self.subTest(name):
                self.assertEqual(self.error_code(handler, payload), code)
        self.call(self.plays.prepare_mission, self.stage)
        cases = [
            ("no hearts named", start, {}, players.REQUEST_VALIDATION_ERROR),
            ("no heart at all", start, {"heart": 0}, players.REQUEST_VALIDATION_ERROR),
            ("more hearts than held", start, {"heart": 6}, players.HEART_SHORT),
            ("another mode's start", self.plays.start("event", "pushStartButton"), {"heart": 1}, players.NO_PLAY),
            ("no stage named", self.plays.prepare_mission, {"stageType": 1}, players.REQUEST_VALIDATION_ERROR),
        ]
        for name, handler, payload, code in cases:
            with self.subTest(name):
                self.assertEqual(self.error_code(handler, payload), code)
        self.assertEqual(self.store.account(100001)["hearts"], 5)
        self.assertFalse(self.store.play(100001)["started"])
        self.call(start, {"heart": 1})
        self.assertEqual(self.error_code(start, {"heart": 1}), players.NO_PLAY, "one start a prepare")

    def test_an_encore_spends_jewels_while_they_last(self):
        self.call(self.plays.prepare_score_attack)
        self.call(self.plays.start("score_attack", "pushStartButton"), {"heart": 1})
        granted = [self.call(self.plays.encore, {"mode": 1})["payload"] for _ in range(21)]
        self.assertEqual(granted[0], {"encore": True, "jewel": 100 - plays.ENCORE_PRICE})
        self.assertEqual(granted[-1], {"encore": False, "jewel": 0}, "100 jewels pay 20 encores")
        self.assertEqual(self.error_code(self.plays.encore, {"mode": 9}), players.REQUEST_VALIDATION_ERROR)
        result = self.call(self.plays.result_score_attack, {"score": 4000})["payload"]["resultPuzzle"]
        self.assertEqual(result["scoreAttack"]["totalScore"], 4000)

    def test_the_event_plays_read_what_their_ends_send(self):
        self.call(self.plays.prepare_event)
        self.call(self.plays.start("event", "pushStartButton"), {"heart": 1})
        self.assertEqual(self.error_code(self.plays.result_event, {"score": 1, "eventData": "12"}),
                         players.REQUEST_VALIDATION_ERROR)
        result = self.call(self.plays.result_event, {"score": 1, "eventData": '{"macaron" : 12}'})["payload"]
        self.assertEqual(result["resultEventMission"]["eventData"]["macaron"]["resultMacaron"], 12)

        prepared = self.call(self.plays.prepare_tower)["payload"]["getHoldingEventTower"]
        self.assertEqual(prepared["eventId"], 102)
        self.call(self.plays.start("tower", "pushStartButtonTower"), {"heart": 1})
        result = self.call(self.plays.result_tower, {"score": 1, "missionId": 6})["payload"]
        self.assertEqual(result["resultEventTowerMission"]["eventData"]["missionId"], 6)
        self.assertIsNone(self.store.play(100001), "an ended play is forgotten")


if __name__ == "__main__":
    unittest.main()
