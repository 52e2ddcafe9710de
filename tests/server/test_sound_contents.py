"""The content network serves the built sound with the faults of the asset content (python3 -m
unittest in this folder)."""

import os
import shutil
import tempfile
import unittest

import contents
import settings  # noqa: F401  (puts the content builder on the import path)
from contentbuild import lists, sound
from routes import Request

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
FOLDER = "v1.0.0.0/Sound"


def get(server, relative):
    return server.handle(Request("GET", contents.PREFIX + relative + "?__token__=t", [], b""))


class SoundContentsTest(unittest.TestCase):
    def setUp(self):
        self.temp_dir = tempfile.mkdtemp(prefix="brevant-sound-contents-test-")
        sound.build(os.path.join(ROOT, "content", "sound"), self.temp_dir, ["1.0.0.0"])
        self.server = contents.Contents(self.temp_dir)
        self.server.set_root({"root": os.path.join(self.temp_dir, "cdn")})

    def tearDown(self):
        shutil.rmtree(self.temp_dir, ignore_errors=True)

    def test_the_banks_and_their_list_are_served_and_faulted_like_packages(self):
        rows = lists.decode(get(self.server, FOLDER + "/v0").body)
        name, _, size = next(row for row in rows if row[0] == "main/MainHome.acb")
        original = get(self.server, FOLDER + "/" + name).body
        self.assertEqual(len(original), size)

        self.server.fault({"path": FOLDER + "/" + name, "fault": "damage", "times": 1})
        damaged = get(self.server, FOLDER + "/" + name).body
        self.assertEqual(len(damaged), size)
        self.assertNotEqual(damaged, original)
        self.server.fault({"path": FOLDER + "/" + name, "fault": "status", "status": 404, "times": 1})
        self.assertEqual(get(self.server, FOLDER + "/" + name).status, 404)
        self.assertEqual(get(self.server, FOLDER + "/" + name).body, original, "the faults were used up")

        self.server.fault({"path": FOLDER + "/v0", "fault": "rehash", "name": name, "hash": "other", "times": 1})
        self.assertIn((name, "other", size), lists.decode(get(self.server, FOLDER + "/v0").body))
        self.server.fault({"path": FOLDER + "/v0", "fault": "bad_line", "line": ",h", "at": 0, "times": 1})
        self.assertTrue(get(self.server, FOLDER + "/v0").body.startswith(b",h\n"))


if __name__ == "__main__":
    unittest.main()
