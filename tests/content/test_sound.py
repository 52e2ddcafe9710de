"""Unit tests of the sound part of the content builder (python3 -m unittest in this folder)."""

import json
import os
import shutil
import struct
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))

from contentbuild import lists, sound  # noqa: E402

CONFIG = {"categories": [{"name": "BGM", "priority": 100}, {"name": "SE", "priority": 10},
                         {"name": "CV", "priority": 50}],
          "selectors": [{"name": "MenuBGM", "labels": ["Default", "Edit"]}]}


def read_bank(data):
    """(index, [clip bytes]) of a bank file, its header checked."""
    magic, version, size = data[:4], *struct.unpack_from("<II", data, 4)
    assert (magic, version) == (sound.MAGIC, sound.VERSION)
    index = json.loads(data[12:12 + size])
    body = data[12 + size:]
    return index, [body[c["offset"]:c["offset"] + c["size"]] for c in index["clips"]]


class SoundBankTest(unittest.TestCase):
    def test_a_bank_places_one_wav_clip_per_track_and_keeps_its_labels(self):
        recipe = {"name": "main/MainHome.acb", "cues": [
            {"name": "BgmHome", "category": "BGM", "loop": True, "tracks": [
                {"tone": {"hz": 220, "seconds": 0.1}},
                {"tone": {"hz": 330, "seconds": 0.2}, "selector": "MenuBGM", "label": "Edit"}]},
            {"name": "CvHello", "category": "CV", "tracks": [{"voice": {"pitch": 200, "vowels": "ai", "seconds": 0.1}}]}]}
        index, clips = read_bank(sound.bank_bytes(recipe, CONFIG))
        self.assertEqual([c["name"] for c in index["cues"]], ["BgmHome", "CvHello"])
        self.assertEqual(index["cues"][0]["tracks"], [{"clip": 0}, {"clip": 1, "selector": "MenuBGM", "label": "Edit"}])
        self.assertTrue(index["cues"][0]["loop"])
        for clip, seconds in zip(clips, (0.1, 0.2, 0.1)):
            self.assertEqual(clip[:4], b"RIFF")
            self.assertEqual(clip[8:12], b"WAVE")
            (data_size,) = struct.unpack_from("<I", clip, 40)
            self.assertEqual(data_size, int(seconds * sound.RATE) * 2)
        self.assertGreater(max(abs(s) for (s,) in struct.iter_unpack("<h", clips[2][44:])), 1000,
                           "a voice is heard")

    def test_a_source_that_cannot_be_built_names_its_cue(self):
        for recipe in (
                {"name": "b.acb", "cues": [{"name": "X", "category": "MUSIC", "tracks": []}]},
                {"name": "b.acb", "cues": [{"name": "X", "category": "BGM", "tracks": [
                    {"tone": {"hz": 1, "seconds": 0.1}, "selector": "MenuBGM", "label": "Gacha"}]}]},
                {"name": "b.acb", "cues": [{"name": "X", "category": "CV", "tracks": [
                    {"voice": {"pitch": 200, "vowels": "xy", "seconds": 0.1}}]}]},
                {"name": "b.acb", "cues": [{"name": "X", "category": "SE", "tracks": [{"noise": {}}]}]}):
            with self.assertRaises(sound.SoundError):
                sound.bank_bytes(recipe, CONFIG)


class SoundTreeTest(unittest.TestCase):
    def setUp(self):
        self.out = tempfile.mkdtemp(prefix="brevant-sound-test-")

    def tearDown(self):
        shutil.rmtree(self.out, ignore_errors=True)

    def test_the_repository_sound_builds_the_configuration_the_built_ins_and_each_versions_list(self):
        sound.build(os.path.join(ROOT, "content", "sound"), self.out, ["1.0.0.0"])
        viz = os.path.join(self.out, "streaming", "Viz")
        with open(os.path.join(viz, "Acf", "Brevant.acf"), encoding="utf-8") as f:
            config = json.load(f)
        self.assertEqual((config["format"], config["version"]), ("cue-config", 1))
        self.assertEqual(sorted(os.listdir(os.path.join(viz, "Acb"))), ["MainPreset.acb", "MainTop.acb"])
        folder = os.path.join(self.out, "cdn", "v1.0.0.0", "Sound")
        with open(os.path.join(folder, "v0"), "rb") as f:
            rows = lists.decode(f.read())
        names = [name for name, _, _ in rows]
        for needed in ("main/MainHome.acb", "main/MainPuzzle.acb", "music/puzzle00000001.acb",
                       "voice/Member00012101.acb", "spskill/SPSkill00000005.acb"):
            self.assertIn(needed, names)
        for name, _, size in rows:
            self.assertEqual(os.path.getsize(os.path.join(folder, *name.split("/"))), size)
        with open(os.path.join(folder, "main", "MainHome.acb"), "rb") as f:
            index, _ = read_bank(f.read())
        labels = [t.get("label") for t in index["cues"][0]["tracks"] if "selector" in t]
        self.assertEqual(labels, ["Default", "Edit", "Gacha", "Pregame", "Friend"])


if __name__ == "__main__":
    unittest.main()
