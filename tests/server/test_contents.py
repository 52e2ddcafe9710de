"""Unit tests of the content network (python3 -m unittest in this folder)."""

import hashlib
import os
import shutil
import tempfile
import unittest

import contents
from contentbuild import package
from routes import Request

FOLDER = "v1.0.0.0/Android"


def get(server, relative):
    return server.handle(Request("GET", contents.PREFIX + relative + "?__token__=t", [], b""))


class ContentsTest(unittest.TestCase):
    def setUp(self):
        self.temp_dir = tempfile.mkdtemp(prefix="brevant-contents-test-")
        self.server = contents.Contents(self.temp_dir)
        self.published = self.server.publish({"folder": FOLDER, "files": [
            {"name": "item/aa01", "size": 100},
            {"name": "banner/bb02", "size": 50},
            {"name": "localize/locales/ja_JP/LC_MESSAGES/messages.mo", "body_base64": "bW8="},
            {"name": "main/MainHome.acb", "size": 40, "folder": "v1.0.0.0/Sound"},
        ]})

    def tearDown(self):
        shutil.rmtree(self.temp_dir, ignore_errors=True)

    def test_a_published_tree_holds_packages_of_the_sizes_asked_and_lists_them_in_order(self):
        listed = get(self.server, FOLDER + "/v0").body
        self.assertTrue(listed.endswith(b"\n"))
        rows = [line.split(",") for line in listed.decode("utf-8").splitlines()]
        self.assertEqual([(name, int(size)) for name, _, size in rows],
                         [("item/aa01", 100), ("banner/bb02", 50),
                          ("localize/locales/ja_JP/LC_MESSAGES/messages.mo", 2)])
        for name, digest, size in rows:
            body = get(self.server, FOLDER + "/" + name).body
            self.assertEqual(len(body), int(size))
            self.assertEqual(hashlib.sha256(body).hexdigest(), digest)
            self.assertEqual(self.published["hashes"][name], digest)
        self.assertEqual([kind for kind, _, _ in package.read(get(self.server, FOLDER + "/item/aa01").body)],
                         ["data"])
        self.assertEqual(get(self.server, FOLDER + "/localize/locales/ja_JP/LC_MESSAGES/messages.mo").body,
                         b"mo")
        self.assertEqual(len(get(self.server, "v1.0.0.0/Sound/main/MainHome.acb").body), 40,
                         "a file of another folder is there, and not listed")

    def test_a_served_folder_names_its_resource_versions_in_version_order(self):
        root = os.path.join(self.temp_dir, "cdn")
        for name in ("v1.0.10.0", "v1.0.9.0", "v2", "vnext", "notes"):
            os.makedirs(os.path.join(root, name))
        open(os.path.join(root, "v3.0.0.0"), "w").close()
        self.assertEqual(self.server.set_root({"root": root}), {"versions": ["1.0.9.0", "1.0.10.0", "2"]})

    def test_paths_outside_the_tree_or_not_in_it_are_not_found(self):
        for relative in ("v1.0.0.0/Android/item/none", "v1.0.0.0/Android/../Android/v0", "v1.0.0.0//Android/v0",
                         "", "v1.0.0.0/Android"):
            with self.subTest(relative=relative):
                self.assertEqual(get(self.server, relative).status, 404)
        self.server.clear({})
        self.assertEqual(get(self.server, FOLDER + "/v0").status, 404)
        self.assertFalse(os.path.exists(self.published["root"]), "a cleared tree is removed")

    def test_each_fault_shapes_the_answer_of_its_file(self):
        item = FOLDER + "/item/aa01"
        original = get(self.server, item).body
        cases = [
            ({"fault": "status", "status": 503}, lambda a: a.status == 503),
            ({"fault": "delay", "seconds": 1.5}, lambda a: a.delay == 1.5 and a.body == original),
            ({"fault": "stall", "after_bytes": 10, "seconds": 30},
             lambda a: (a.stall_after, a.stall_seconds) == (10, 30)),
            ({"fault": "trickle", "chunk": 8, "interval": 0.1},
             lambda a: (a.trickle_chunk, a.trickle_interval) == (8, 0.1)),
            ({"fault": "truncate", "after_bytes": 40}, lambda a: a.close_after == 40 and a.body == original),
        ]
        for fault, holds in cases:
            with self.subTest(fault=fault["fault"]):
                self.server.fault(dict(fault, path=item, times=1))
                self.assertTrue(holds(get(self.server, item)))
                self.assertEqual(get(self.server, item).body, original, "the fault was used up")

    def test_a_damaged_body_keeps_its_length_and_fails_its_checksum(self):
        item = FOLDER + "/item/aa01"
        self.server.fault({"path": item, "fault": "damage"})
        for _ in range(2):
            body = get(self.server, item).body
            self.assertEqual(len(body), 100)
            with self.assertRaises(package.PackageError):
                package.read(body)

    def test_faults_of_a_list_change_one_line_or_add_one(self):
        listed = FOLDER + "/v0"
        self.server.fault({"path": listed, "fault": "rehash", "name": "banner/bb02", "hash": "other", "times": 1})
        self.server.fault({"path": listed, "fault": "bad_line", "line": "only,two", "at": 1, "times": 1})
        lines = get(self.server, listed).body.decode("utf-8").split("\n")
        self.assertTrue(lines[1].startswith("banner/bb02,other,50"))
        self.assertTrue(lines[0].startswith("item/aa01,%s," % self.published["hashes"]["item/aa01"]))
        lines = get(self.server, listed).body.decode("utf-8").split("\n")
        self.assertEqual(lines[1], "only,two")
        self.assertEqual(len(lines), 5)

    def test_a_fault_the_file_cannot_have_is_refused(self):
        for fault in ({"path": FOLDER + "/item/aa01", "fault": "rehash"},
                      {"path": FOLDER + "/item/aa01", "fault": "status", "status": 200},
                      {"path": FOLDER + "/v0", "fault": "explode"}):
            with self.subTest(fault=fault):
                with self.assertRaises(ValueError):
                    self.server.fault(fault)

    def test_a_list_can_be_published_as_it_is_given(self):
        self.server.publish({"folder": FOLDER, "files": [], "list_base64": "YSxi"})
        self.assertEqual(get(self.server, FOLDER + "/v0").body, b"a,b")

    def test_requests_are_recorded_without_their_query(self):
        self.server.clear({})
        get(self.server, FOLDER + "/v0")
        self.assertEqual(self.server.received.command({})["requests"], [FOLDER + "/v0"])


if __name__ == "__main__":
    unittest.main()
