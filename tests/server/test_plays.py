"""Unit tests of the plays and teams the local server answers from the player data (python3 -m unittest)."""

import os
import tempfile
import time
import unittest

import play_ends
import players
import plays
import present_box

# The sample game's mini event running around today, which every play's score counts toward.
MINI_EVENT = 201


def end_payload(mode, **values):
    """A well-formed end request of the mode, its values overridden by the given ones."""
    payload = {"executeTime": 1700000000, "memberList": [1001, 1002], "eraseList": [5, 3], "bombAll": 2,
               "bombTime": 1, "bombGold": 0, "bombScore": 1, "chain": 6, "combo": 4, "eraseAll": 8,
               "eraseLeader": 5, "eraseTarget": 0, "gold": 12, "score": 900, "showTime": 0, "skill": 1,
               "chainCount": [{"chain": 2, "count": 1}, {"chain": 6, "count": 1}], "clientVersion": "1.0.0.0",
               "isEncore": 0, "teamNo": 1, "cardSpecialSkill": 0,
               "cardList": [{"pos": 1, "slot": 1, "userCardId": 501, "comp": 1}]}
    payload.update({
        "mission": {"secretId": 0, "stageId": 20001001, "missionId": 3, "stageType": 1, "treasureList": None},
        "score_attack": {},
        "event": {"eventId": 101, "eventData": '{"macaron" : 0}'},
        "tower": {"eventId": 102, "areaId": 1, "missionId": 6, "macaron": 0,
                  "treasureList": [{"treasureId": 4, "treasureNum": 2}]},
    }[mode])
    payload.update(values)
    return payload


def encore_payload(mode, **values):
    payload = {"executeTime": 1700000000, "stage_id": 20001001, "event_id": 0, "mission_id": 0, "secret_id": 0,
               "clientVersion": "1.0.0.0", "mode": mode}
    payload.update(values)
    return payload


class PlayerDataFixture(unittest.TestCase):
    """A store of two accounts, each with its session: "s1" is 100001, "s2" 100002."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.store_path = os.path.join(self.folder.name, "players.sqlite3")
        self.store = players.Players(self.store_path,
                                     players.sample_player.load(players.CONTENT_ROOT), clock=self.clock)
        self.api = players.PlayerApi(self.store, {"s1": 100001, "s2": 100002}.get,
                                     players.first_draw_pool(players.CONTENT_ROOT),
                                     players.draw_catalogue(players.CONTENT_ROOT))

    def tearDown(self):
        self.folder.cleanup()

    def clock(self):
        """The store's time: a fixture whose checks compare times holds it still."""
        return time.time()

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
        return self.call(self.plays.result_mission, end_payload("mission", score=score))["payload"]["resultPuzzle"]

    def test_a_start_spends_the_hearts_it_sends_and_the_result_keeps_the_best_score(self):
        prepared = self.call(self.plays.prepare_mission, self.stage)["payload"]["preparePuzzle"]
        self.assertEqual(prepared["userData"]["actionNormal"], 5)
        self.assertEqual(prepared["stageScore"], 0)
        self.assertEqual([helper["memberId"] for helper in prepared["helper"]], [20002201], "the stand-in lender")
        self.assertEqual([(item["itemMstId"], item["itemNum"]) for item in prepared["puzzleItem"]], [(302, 2), (304, 1)],
                         "the held boost items, not the level tickets")
        started = self.call(self.plays.start("mission", "pushStartButton"), {"heart": 2})["payload"]
        self.assertEqual(started["pushStartButton"]["userData"]["actionNormal"], 3)
        self.assertEqual(self.store.account(100002)["hearts"], 5, "the other account keeps its hearts")
        result = self.call(self.plays.result_mission, end_payload("mission", score=900))["payload"]["resultPuzzle"]
        self.assertTrue(result["result"]["isHighScoreFlag"])

        self.assertFalse(self.play_mission(500)["result"]["isHighScoreFlag"])
        self.assertEqual(self.store.stage_scores(100001),
                         [{"stageId": 20001001, "stageType": 1, "highScore": 900, "clears": 2}])
        again = self.call(self.plays.prepare_mission, self.stage)["payload"]["preparePuzzle"]
        self.assertEqual(again["stageScore"], 900)

    def test_a_mission_stages_treasures_are_found_within_the_days_limit_and_never_past_it(self):
        """The sample allows five finds a day and three a play: two plays of three sent find three, then
        two; the next start tells the day as full and its end finds nothing; score attacks hold none."""
        def start():
            self.call(self.plays.prepare_mission, self.stage)
            return self.call(self.plays.start("mission", "pushStartButton"), {"heart": 1})["payload"][
                "pushStartButton"]["missionTreasure"]

        def end(num):
            sent = [{"treasureId": 305, "treasureNum": num}]
            return self.call(self.plays.result_mission, end_payload("mission", treasureList=sent))["payload"][
                "resultPuzzle"]["treasureList"]

        told, found = [], []
        for _ in range(3):
            told.append(start())
            found.append([(t["itemMstId"], t["num"]) for t in end(3)])
        self.assertEqual(told, [{"foundNum": 0, "isHolding": True}, {"foundNum": 3, "isHolding": True},
                                {"foundNum": 5, "isHolding": True}])
        self.assertEqual(found, [[(305, 3)], [(305, 2)], []])
        with self.store.transaction(100001) as db:
            boxed = [(p["objectId"], p["num"]) for p in present_box.waiting(db, 100001, int(time.time()))
                     if p["comment"] == plays.TREASURE_COMMENT]
        self.assertEqual(sorted(boxed), [(305, 2), (305, 3)], "the finds are the account's")
        self.call(self.plays.prepare_mission, self.stage, session="s2")
        other = self.call(self.plays.start("mission", "pushStartButton"), {"heart": 1}, session="s2")["payload"]
        self.assertEqual(other["pushStartButton"]["missionTreasure"], {"foundNum": 0, "isHolding": True})
        self.call(self.plays.prepare_score_attack, {})
        attack = self.call(self.plays.start("score_attack", "pushStartButton"), {"heart": 1})["payload"]
        self.assertEqual(attack["pushStartButton"]["missionTreasure"], {"foundNum": 0, "isHolding": False})

    def test_steps_out_of_order_or_unpaid_are_refused_and_change_nothing(self):
        start = self.plays.start("mission", "pushStartButton")
        cases = [
            ("a start before a prepare", start, {"heart": 1}, players.NO_PLAY),
            ("a result before a start", self.plays.result_mission, end_payload("mission"), players.NO_PLAY),
            ("an encore before a start", self.plays.encore, encore_payload(2), players.NO_PLAY),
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
        granted = [self.call(self.plays.encore, encore_payload(1))["payload"] for _ in range(21)]
        self.assertEqual(granted[0], {"encore": True, "jewel": 100 - plays.ENCORE_PRICE})
        self.assertEqual(granted[-1], {"encore": False, "jewel": 0}, "100 jewels pay 20 encores")
        self.assertEqual(self.error_code(self.plays.encore, encore_payload(9)), players.REQUEST_VALIDATION_ERROR)
        result = self.call(self.plays.result_score_attack, end_payload("score_attack", score=4000))["payload"]["resultPuzzle"]
        self.assertEqual(result["scoreAttack"]["totalScore"], 4000)

    def test_the_event_plays_read_what_their_ends_send(self):
        self.call(self.plays.prepare_event)
        self.call(self.plays.start("event", "pushStartButton"), {"heart": 1})
        self.assertEqual(self.error_code(self.plays.result_event, end_payload("event", eventData="12")),
                         players.REQUEST_VALIDATION_ERROR)
        result = self.call(self.plays.result_event, end_payload("event", eventData='{"macaron" : 12}'))["payload"]
        self.assertEqual(result["resultEventMission"]["eventData"]["macaron"]["resultMacaron"], 12)

        prepared = self.call(self.plays.prepare_tower)["payload"]["getHoldingEventTower"]
        self.assertEqual(prepared["eventId"], 102)
        self.call(self.plays.start("tower", "pushStartButtonTower"), {"heart": 1})
        result = self.call(self.plays.result_tower, end_payload("tower", missionId=6))["payload"]
        self.assertEqual(result["resultEventTowerMission"]["eventData"]["missionId"], 6)
        self.assertIsNone(self.store.play(100001), "an ended play is forgotten")

    def test_each_end_counts_its_score_toward_the_mini_event(self):
        self.call(self.plays.prepare_event)
        self.call(self.plays.start("event", "pushStartButton"), {"heart": 1})
        first = self.call(self.plays.result_event, end_payload("event", eventData='{"macaron" : 3}', score=700))
        self.assertEqual(first["payload"]["resultEventMission"]["miniEvent"],
                         [{"eventId": MINI_EVENT, "playScore": 700, "beforeScore": 0, "afterScore": 700,
                           "rewardIdList": []}])
        self.call(self.plays.prepare_tower)
        self.call(self.plays.start("tower", "pushStartButtonTower"), {"heart": 1})
        tower = self.call(self.plays.result_tower, end_payload("tower", missionId=6, score=500))["payload"]
        played = tower["resultEventTowerMission"]
        self.assertEqual((played["miniEvent"][0]["beforeScore"], played["miniEvent"][0]["afterScore"]), (700, 1200))
        self.assertEqual(played["eventData"]["stage"]["missionProgress"], 500)



class PlayEndsTest(unittest.TestCase):
    """The server's own reading of the end and encore records, apart from the client's codec."""

    def refused_key(self, check, payload):
        with self.assertRaises(players.RequestError) as refused:
            check(payload)
        self.assertEqual(refused.exception.entry["code"], players.REQUEST_VALIDATION_ERROR)
        return refused.exception.entry["field"]

    def test_each_modes_end_has_exactly_its_members(self):
        for mode in play_ends.MODE_KEYS:
            with self.subTest(mode):
                play_ends.check_end(mode, end_payload(mode))
                payload = end_payload(mode)
                del payload["cardList"]
                self.assertEqual(self.refused_key(lambda p: play_ends.check_end(mode, p), payload), "cardList")
                self.assertEqual(self.refused_key(lambda p: play_ends.check_end(mode, p),
                                                  end_payload(mode, stray=1)), "stray")
        self.assertEqual(self.refused_key(lambda p: play_ends.check_end("score_attack", p),
                                          end_payload("score_attack", treasureList=None)), "treasureList",
                         "a score attack sends no treasures")

    def test_values_that_do_not_hang_together_are_refused_by_key(self):
        cases = [
            ("mission", {"eraseLeader": 3}, "eraseLeader"),
            ("mission", {"eraseAll": 9}, "eraseAll"),
            ("mission", {"eraseTarget": 1}, "eraseTarget"),
            ("mission", {"bombAll": 1}, "bombAll"),
            ("mission", {"isEncore": 2}, "isEncore"),
            ("mission", {"isEncore": True}, "isEncore"),
            ("mission", {"stageType": 0}, "stageType"),
            ("mission", {"treasureList": []}, "treasureList"),
            ("mission", {"chainCount": [{"chain": 2, "count": 1}, {"chain": 2, "count": 3}]}, "chainCount"),
            ("mission", {"cardList": [{"pos": 4, "slot": 1, "userCardId": 5, "comp": 0}]}, "cardList"),
            ("mission", {"clientVersion": 1}, "clientVersion"),
            ("event", {"eventData": '{"macaron":7}'}, "eventData"),
            ("event", {"eventData": '{"macaron" : 07}'}, "eventData"),
            ("tower", {"treasureList": [{"treasureId": 4}]}, "treasureList"),
        ]
        for mode, values, key in cases:
            with self.subTest(mode=mode, values=values):
                self.assertEqual(self.refused_key(lambda p: play_ends.check_end(mode, p),
                                                  end_payload(mode, **values)), key)
        self.assertEqual(play_ends.check_end("event", end_payload("event", eventData='{"macaron" : 7}')), 7)
        play_ends.check_end("mission", end_payload("mission", memberList=[], eraseList=[], eraseLeader=0,
                                                   eraseAll=0, chainCount=[], cardList=[]))

    def test_an_encore_names_only_the_ids_of_its_mode(self):
        accepted = [encore_payload(1), encore_payload(2, mission_id=3), encore_payload(2, secret_id=9),
                    encore_payload(3, event_id=3, mission_id=12), encore_payload(4, event_id=3, mission_id=12)]
        for payload in accepted:
            with self.subTest(payload=payload):
                self.assertEqual(play_ends.check_encore(payload), payload["mode"])
        refused = [
            (encore_payload(1, mission_id=3), "mission_id"),
            (encore_payload(2, event_id=3), "event_id"),
            (encore_payload(2, mission_id=3, secret_id=9), "mission_id"),
            (encore_payload(3, secret_id=9), "secret_id"),
            (encore_payload(4, secret_id=9), "secret_id"),
            (encore_payload(5), "mode"),
            ({k: v for k, v in encore_payload(1).items() if k != "clientVersion"}, "clientVersion"),
        ]
        for payload, key in refused:
            with self.subTest(payload=payload):
                self.assertEqual(self.refused_key(play_ends.check_encore, payload), key)


if __name__ == "__main__":
    unittest.main()
