"""Unit tests of the sample master data's answers (python3 -m unittest in this folder)."""

import os
import tempfile
import unittest

import master
import wire


class MasterNamesTest(unittest.TestCase):
    def test_paths_and_members_follow_the_table_names(self):
        cases = [("AmenityMst", "/api/master/get_amenity_master", "getAmenityMaster"),
                 ("UserMissionAreaCompleteRewardMst",
                  "/api/master/get_user_mission_area_complete_reward_master",
                  "getUserMissionAreaCompleteRewardMaster"),
                 ("BrevantConfigMst", "/api/master/get_brevant_config_master", "getBrevantConfigMaster")]
        for table, path, member in cases:
            with self.subTest(table=table):
                self.assertEqual(master.download_path(table), path)
                self.assertEqual(master.member_name(table), member)


class MasterServeTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.write("BetaMst", [{"id": 1}])
        self.write("AlphaMst", [{"id": 1}, {"id": 2}])
        self.scripts = []

    def write(self, table, rows):
        with open(os.path.join(self.folder.name, table + ".msgpack"), "wb") as f:
            f.write(wire.pack(rows))

    def serve(self, **keys):
        self.scripts.clear()
        return master.serve(self.scripts.append, dict(keys, root=self.folder.name))

    def check_entries(self):
        return next(s for s in self.scripts if s["path"] == master.CHECK_PATH)["payload"]["checkMasterTableVersion"]

    def test_the_check_lists_the_tables_by_name_then_the_extra_names(self):
        served = self.serve(extra=[{"tableName": "SceneCardMst", "checksum": 3}])
        entries = self.check_entries()
        self.assertEqual([e["tableName"] for e in entries], ["AlphaMst", "BetaMst", "SceneCardMst"])
        self.assertEqual([e["masterTableVersionMstId"] for e in entries], [1, 2, 3])
        self.assertEqual(served["paths"]["AlphaMst"], "/api/master/get_alpha_master")
        download = next(s for s in self.scripts if s["path"] == "/api/master/get_alpha_master")
        self.assertEqual(download["payload"], {"getAlphaMaster": [{"id": 1}, {"id": 2}]})
        self.assertTrue(all(s["versions"] == {"MASTER": master.SAMPLE_MASTER_VERSION} for s in self.scripts))

    def test_a_checksum_changes_with_the_rows_alone_unless_the_test_sets_it(self):
        self.serve()
        before = {e["tableName"]: e["checksum"] for e in self.check_entries()}
        self.write("AlphaMst", [{"id": 1}, {"id": 3}])
        self.serve(checksums={"BetaMst": 42})
        after = {e["tableName"]: e["checksum"] for e in self.check_entries()}
        self.assertNotEqual(after["AlphaMst"], before["AlphaMst"])
        self.assertEqual(after["BetaMst"], 42)
        self.assertTrue(-2 ** 63 <= after["AlphaMst"] < 2 ** 63)


if __name__ == "__main__":
    unittest.main()
