"""Unit tests of the master-data part of the content builder (python3 -m unittest in this folder)."""

import copy
import datetime
import json
import os
import sys
import tempfile
import unittest

import msgpack

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))

from contentbuild import master, masterbase, masterstages  # noqa: E402

SOURCES = os.path.join(ROOT, "content")
REFERENCE = datetime.date(2026, 12, 29)
NOW = masterbase.Clock(REFERENCE).day(0) + 12 * 3600
TUTORIAL = 20002001
STARTING_TEAM = (20001201, 20001202, 20001203)
# The characters each starting member's character may not share a team with (the client's rule).
STARTING_TEAM_PARTNERS = {201: {101, 105}, 202: {102}, 203: {402}}
# The board's reserve beside the three team members.
RESERVE_PLACES = 2
# The member filter's view of each character, which the data must share: name, group, school year and
# sub-unit (0 for none), in the filter's character order.
FILTER_MEMBERSHIP = {
    101: ("Sefira", 1, 2, 1), 102: ("Anwel", 1, 2, 1), 103: ("Umbrine", 1, 2, 3), 104: ("Corvelle", 1, 1, 2),
    105: ("Bexi", 1, 1, 3), 106: ("Prilla", 1, 1, 1), 107: ("Tamsel", 1, 3, 2), 108: ("Gwendra", 1, 3, 3),
    109: ("Ulvina", 1, 3, 2), 201: ("Sorvi", 2, 2, 4), 202: ("Ivolet", 2, 2, 4), 203: ("Oppeline", 2, 2, 6),
    204: ("Nerrow", 2, 1, 5), 205: ("Cadwin", 2, 1, 4), 206: ("Velisse", 2, 1, 6), 207: ("Tiberra", 2, 3, 5),
    208: ("Brindel", 2, 3, 5), 209: ("Essany", 2, 3, 6), 401: ("Calvix", 4, 3, 8), 402: ("Vatsel", 4, 1, 8),
    901: ("Plumbit", 10001, 0, 0), 902: ("Woffle", 10001, 0, 0), 903: ("Grubbin", 10001, 0, 0),
    904: ("Pimmelo", 10001, 0, 0), 905: ("Flanrie", 10001, 0, 0), 906: ("Pengrave", 10001, 0, 0),
}
# The school uniform of each school's group.
SCHOOL_UNIFORMS = {1: 10001, 2: 20001, 4: 40002}


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def read_tables(out):
    folder = os.path.join(out, "master")
    return {os.path.splitext(name)[0]: read_bytes(os.path.join(folder, name)) for name in sorted(os.listdir(folder))}


class BuiltTablesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.game, cls.schemas = master.load(SOURCES)
        with tempfile.TemporaryDirectory() as out:
            master.build(SOURCES, out, REFERENCE)
            cls.files = read_tables(out)
        cls.rows = {table: msgpack.unpackb(data, raw=False) for table, data in cls.files.items()}

    def test_every_registered_table_is_built_with_its_columns_in_order(self):
        self.assertEqual(sorted(self.files), sorted(self.schemas))
        for table, rows in self.rows.items():
            columns = [word.split(":")[0] for word in self.schemas[table]["columns"].split()]
            self.assertTrue(rows, table)
            for row in rows:
                self.assertEqual(list(row), columns, table)

    def test_keys_are_unique_references_resolve_and_json_parses(self):
        keys = {t: [row[self.schemas[t]["key"]] for row in rows] for t, rows in self.rows.items()}
        for table, values in keys.items():
            self.assertEqual(len(values), len(set(values)), table)

        def values(target):
            table, _, column = target.rstrip("?").partition(".")
            return set(keys[table]) if not column else {row[column] for row in self.rows[table]}

        for table, rows in self.rows.items():
            for column, target in self.schemas[table].get("refs", {}).items():
                allowed = values(target) | ({0} if target.endswith("?") else set())
                self.assertLessEqual({row[column] for row in rows}, allowed, "%s.%s" % (table, column))
            for column in self.schemas[table].get("json", []):
                for row in rows:
                    if row[column]:  # an empty text means none
                        json.loads(row[column])

    def test_the_data_holds_what_its_readers_expect(self):
        members = {row["memberMstId"]: row for row in self.rows["MemberMst"]}
        characters = [row["personalMstId"] for row in self.rows["PersonalMst"]]
        self.assertEqual(len(characters), 26)
        for starter in (20001201, 20001202, 20001203):
            self.assertIn(starter, members)
        highest_cap = max(row["maxLevel"] for row in self.rows["CardRarityMst"])
        self.assertEqual([row["level"] for row in self.rows["CardExperienceMst"]], list(range(1, highest_cap + 1)))
        self.assertEqual([row["cardRarityMstId"] for row in self.rows["CardRarityMst"]], list(range(1, 8)))
        config = {row["configName"]: row["configData"] for row in self.rows["BrevantConfigMst"]}
        for name in ("release_ScoreMode", "maxValue_Medal", "home_BG_Image", "EventRankingRewardStartTime",
                     "dailyMission1", "dailyMission2", "dailyMission3"):
            self.assertIn(name, config)
        stages = {row["stageMstId"]: row for row in self.rows["StageMst"]}
        self.assertIn(20002001, stages)
        self.assertIn(20002999, stages)
        self.assertEqual(sum(row["hasStoped"] for row in stages.values()), 1)
        missions = self.rows["MissionStageMst"]
        for stage in {row["stageId"] for row in missions}:
            count = sum(1 for row in missions if row["stageId"] == stage)
            self.assertEqual(count % masterstages.AREA_SIZE, 0, stage)

    def test_characters_are_the_member_filters_and_wear_their_schools_uniform(self):
        people = [(row["personalMstId"], (row["personalName"], row["groupId"], row["classId"], row["unitId"]))
                  for row in sorted(self.rows["PersonalMst"], key=lambda row: row["officialNo"])]
        self.assertEqual(people, list(FILTER_MEMBERSHIP.items()))
        uniforms = {}
        for member in self.rows["MemberMst"]:
            if member["costumeMstId"] in SCHOOL_UNIFORMS.values():
                uniforms.setdefault(member["personalMstId"], []).append(member["costumeMstId"])
        self.assertEqual(sorted(uniforms), sorted(FILTER_MEMBERSHIP))
        for character, (_, group, _, _) in FILTER_MEMBERSHIP.items():
            # the collaboration guests wear the first school's
            self.assertEqual(uniforms[character], [SCHOOL_UNIFORMS.get(group, SCHOOL_UNIFORMS[1])], character)

    def test_a_card_names_its_skills_at_its_rarity(self):
        passive = {row["cardPassiveSkillMstId"]: row for row in self.rows["CardPassiveSkillMst"]}
        special = {row["cardSpecialSkillMstId"]: row for row in self.rows["CardSpecialSkillMst"]}
        self.assertEqual(sorted({row["skillLevel"] for row in special.values()}), list(range(1, 11)))
        for card in self.rows["CardMst"]:
            for skill, rows in ((card["passiveSkillMstId"], passive), (card["specialSkillMstId"], special)):
                if skill:
                    self.assertEqual(rows[skill]["skillLevel"], card["rarity"], card["cardMstId"])

    def test_worn_cards_carry_passive_skills_of_every_condition_and_both_value_types(self):
        passive = {row["cardPassiveSkillMstId"]: row for row in self.rows["CardPassiveSkillMst"]}
        worn = [passive[card["passiveSkillMstId"]] for card in self.rows["CardMst"] if card["passiveSkillMstId"]]
        self.assertEqual({row["conditionType"] for row in worn}, set(range(1, 12)))
        self.assertEqual({row["effectType"] for row in worn}, set(range(1, 7)))
        for kind in (1, 2, 4):
            self.assertEqual({row["effectArithmeticType"] for row in worn if row["effectType"] == kind}, {1, 2}, kind)
        by_skill = {}
        for row in worn:
            by_skill.setdefault(row["cardPassiveSkillMstId"] // 100, set()).add(row["skillLevel"])
        self.assertTrue(all(len(levels) >= 3 for levels in by_skill.values()), by_skill)
        for skill in range(1, len(by_skill) + 1):
            amounts = [passive[skill * 100 + level]["effectNum"] for level in range(1, 11)]
            self.assertEqual(amounts, sorted(amounts), skill)
            self.assertLess(amounts[0], amounts[-1], skill)

    def test_the_skill_rows_hold_every_kind_shape_and_order_with_readable_maps(self):
        for table in ("SkillActiveMst", "CardSpecialSkillMst"):
            rows = self.rows[table]
            definitions = [json.loads(row["effectData"]) for row in rows]
            self.assertLessEqual(set(range(17)) | {100}, {row["type"] for row in rows}, table)
            self.assertLessEqual(set(range(12)), {d.get("pickupType", 0) for d in definitions}, table)
            self.assertLessEqual({0, 1, 2, 4, 8, 5, 9, 6, 10, 16}, {d.get("sortType", 0) for d in definitions}, table)
            for row in rows:
                # four hexadecimal digits a row of cells
                self.assertEqual(len(row["binaryMap"]) % 2, 0, row)
                int(row["binaryMap"] or "0", 16)
            self.assertTrue(any(row["binaryMap"] and json.loads(row["effectData"]).get("pickupType") == 10
                                for row in rows), table)

    def test_every_stage_costume_first_draw_member_and_random_stage_is_there(self):
        costumes = {row["costumeMstId"] for row in self.rows["CostumeMst"]}
        stages = self.rows["StageMst"]
        self.assertLessEqual({row["stageMstId"] // 1000 for row in stages}, costumes)
        members = {row["memberMstId"] for row in self.rows["MemberMst"]}
        self.assertLessEqual(set(self.game["firstDraw"]), members)
        for cycle in self.rows["EventCycleMst"]:
            if cycle["randomStageData"]:
                groups = json.loads(cycle["randomStageData"])["stageGroupIds"]
                candidates = [row for row in stages if row["stageGroupId"] in groups and row["stageMstId"] != TUTORIAL]
                self.assertTrue(candidates, cycle["eventId"])

    def test_the_forbidden_pairs_leave_reserve_candidates_for_the_starting_team(self):
        now = NOW
        picked = {row["personalMstId"] for row in self.rows["PersonalMst"]
                  if row["randomSelectStartTime"] <= now <= row["randomSelectEndTime"]}
        team = {member % 1000 for member in STARTING_TEAM}
        forbidden = set().union(*(STARTING_TEAM_PARTNERS[c] for c in team))
        self.assertGreaterEqual(len(picked - team - forbidden), RESERVE_PLACES)

    def test_the_running_tower_has_its_hard_areas_a_locked_threshold_a_ticket_and_a_title(self):
        running = next(c for c in self.rows["EventCycleMst"]
                       if c["eventType"] == 2 and c["eventStartTime"] <= NOW <= c["eventEndTime"])
        event = running["eventId"]
        areas = {}
        for row in self.rows["EventMissionTowerMst"]:
            if row["eventId"] == event:
                areas.setdefault(row["areaId"], []).append(row["missionId"])
        self.assertEqual({area: (min(ids), max(ids), len(ids)) for area, ids in areas.items()},
                         {1: (1, 50, 50), 2: (51, 100, 50), 3: (101, 150, 50),
                          101: (151, 170, 20), 102: (171, 190, 20), 103: (191, 210, 20)})
        points = [row for row in self.rows["TowerRewardMst"] if row["eventId"] == event]
        self.assertEqual([row["countStart"] for row in points], [1000, 3000, 5000, 10000])
        locked = [row["countStart"] for row in points if not row["startTime"] <= NOW <= row["endTime"]]
        self.assertEqual(locked, [10000], "shown from a later day")
        paid = {row["rewardId"]: row["itemMstId"] for row in self.rows["RewardMst"]}
        self.assertIn(running["gachaTicketId"], [paid[row["rewardId"]] for row in points], "the draw's ticket")
        titles = [(row["getConditions"]) for row in self.rows["TitleMst"] if row["targetIds"] == str(event)]
        self.assertEqual(titles, [5000])

    def test_at_the_reference_date_one_window_of_each_kind_is_open(self):
        def open_now(rows, start, end):
            return [row for row in rows if row[start] <= NOW <= row[end]]

        cycles = self.rows["EventCycleMst"]
        for kind in (1, 2, 4):  # macaron, tower, bonus
            self.assertEqual(len(open_now([c for c in cycles if c["eventType"] == kind], "eventStartTime",
                                          "eventEndTime")), 1, kind)
        self.assertTrue([c for c in cycles if c["eventEndTime"] < NOW])
        self.assertTrue([c for c in cycles if c["eventStartTime"] > NOW])
        windows = [("MiniEventScheduleMst", "eventStartTime", "eventEndTime"),
                   ("ScoreAttackCycleMst", "startTime", "endTime"),
                   ("ScheduleMst", "seasonStartTime", "seasonEndTime"),
                   ("EventEffectMst", "eventEffectStartTime", "eventEffectEndTime"),
                   ("LoginBonusMst", "startTime", "endTime"),
                   ("DailyMissionCampaignMst", "startTime", "endTime"),
                   ("ShopHeartCampaignMst", "addStartTime", "addEndTime")]
        for table, start, end in windows:
            self.assertTrue(open_now(self.rows[table], start, end), table)
        bonus = {row["teamBonusMstId"]: row for row in self.rows["TeamBonusMst"]}
        self.assertEqual((bonus[0]["startTime"], bonus[0]["endTime"]), (0, masterbase.OPEN_END))
        self.assertTrue(open_now([bonus[1]], "startTime", "endTime"))

    def test_the_large_size_gives_the_benchmark_tables(self):
        tables = master.build_rows(self.game, self.schemas, REFERENCE, "large")
        self.assertEqual(len(tables["MissionStageMst"]), 20000)
        self.assertGreaterEqual(len(tables["CardMst"]), 10000)

    def test_the_same_sources_give_byte_identical_tables(self):
        with tempfile.TemporaryDirectory() as out:
            master.build(SOURCES, out, REFERENCE)
            self.assertEqual(read_tables(out), self.files)

    def test_text_goes_out_with_the_first_formats_raw_headers(self):
        for table, data in self.files.items():
            self.assertEqual(msgpack.packb(msgpack.unpackb(data, raw=False), use_bin_type=False), data, table)


class BrokenSourcesTest(unittest.TestCase):
    def refused(self, change):
        game, schemas = master.load(SOURCES)
        game, schemas = copy.deepcopy(game), copy.deepcopy(schemas)
        change(game, schemas)
        with self.assertRaises(master.MasterError) as caught:
            master.build_rows(game, schemas, REFERENCE)
        return str(caught.exception)

    def test_each_broken_rule_is_refused_with_table_row_and_column(self):
        cases = [
            ("a repeated key", lambda g, s: g["stages"]["list"].append(dict(g["stages"]["list"][0])),
             "StageMst: row 20001001, column stageMstId: a repeated key"),
            ("a member naming no character",
             lambda g, s: next(c for c in g["costumes"] if c["id"] == 20002)["characters"].append(777),
             "MemberMst: row 20002777, column personalMstId: 777 names no PersonalMst row"),
            ("a reward naming no member", lambda g, s: g["rewards"][0]["lines"].append({"member": 5, "num": 1}),
             "RewardMst: row 2, column memberMstId: 5 names no MemberMst row"),
            ("a season naming no stage", lambda g, s: g["stages"]["seasons"][0]["stages"].append(1),
             "ScheduleMst: row 8, column stageMstId: 1 names no StageMst row"),
            ("a text that should be JSON", lambda g, s: s["StageMst"].update(json=["stageName"]),
             "StageMst: row 20001001, column stageName: not JSON (Expecting value: line 1 column 1 (char 0))"),
            ("an item no category lists", lambda g, s: g["rewards"][0]["lines"].append({"item": "金貨", "num": 1}),
             "RewardMst: reward 1: names no item '金貨'"),
            ("a number past its column's type", lambda g, s: g["members"].update(scoreInitial=2 ** 31),
             "MemberMst: row 10001101, column scoreInitial: 2147483688 is no i32"),
            ("a configuration value that is no number", lambda g, s: g["config"].update(allowInvite="yes"),
             "BrevantConfigMst: row allowInvite, column configData: 'yes' is not a number"),
        ]
        for what, change, message in cases:
            with self.subTest(what):
                self.assertEqual(self.refused(change), message)


if __name__ == "__main__":
    unittest.main()
