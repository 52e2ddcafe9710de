"""Unit tests of the puzzle tables' part of the content builder (python3 -m unittest in this folder)."""

import json
import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))

from contentbuild import puzzletables  # noqa: E402


class PuzzleTablesTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.work)
        self.source = os.path.join(self.work, "content")
        shutil.copytree(os.path.join(ROOT, "content", "puzzle"), os.path.join(self.source, "puzzle"))
        self.out = os.path.join(self.work, "out")

    def replace(self, relative, text):
        with open(os.path.join(self.source, "puzzle", relative), "w", encoding="utf-8") as f:
            f.write(text)

    def error_of_build(self):
        with self.assertRaises(puzzletables.TableError) as raised:
            puzzletables.build(self.source, self.out)
        return str(raised.exception)

    def test_the_sample_tables_build_without_their_comments(self):
        puzzletables.build(self.source, self.out)
        built = os.path.join(self.out, "streaming", "puzzle")
        with open(os.path.join(built, "PuzzleParameter", "ChainPrams.csv"), encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertEqual(lines[0], "chain,chainScore,coins,feverBonus,skillBonus")
        self.assertEqual(lines[1 + 5].split(",")[1:3], ["300", "4"])
        self.assertEqual(len(lines), 1 + 151)
        with open(os.path.join(built, "BlockParameter.json"), encoding="utf-8") as f:
            self.assertIn("brightCurve", json.load(f))

    def test_a_bad_row_names_its_file_and_row(self):
        header = "chain,chainScore,coins,feverBonus,skillBonus\n"
        cases = [
            ("PuzzleParameter/ChainPrams.csv", header + "# a note\n0,0,0,0,0\n1,1.5,0,0,0\n",
             "PuzzleParameter/ChainPrams.csv row 1"),
            ("PuzzleParameter/ChainPrams.csv", header + "0,-1,0,0,0\n", "row 0: -1 is out of range"),
            ("PuzzleParameter/BombEfxParams.csv", "time,coin,score\n1.0,2\n", "row 0: 2 fields, not 3"),
            ("PuzzleParameter/BombParams.csv", "normal,coin,time\n", "the header is not"),
            ("PuzzleParameter/ChainLevelParams.csv", "level,chain,scoreSize,chainSize\n0,2,1,1\n1,2,1,1\n",
             "at least 6 rows of increasing chain"),
        ]
        for relative, text, expected in cases:
            with self.subTest(relative=relative, expected=expected):
                self.setUp()
                self.replace(relative, text)
                self.assertIn(expected, self.error_of_build())

    def test_block_parameter_fields_are_checked(self):
        for values, expected in [({"chainLv1": "blue"}, "field chainLv1"),
                                 ({"brightTime": "0.5"}, "field brightTime"),
                                 ({"glow": 1}, "field glow"),
                                 ({"brightCurve": [[0, 1]]}, "field brightCurve")]:
            with self.subTest(values=values):
                self.replace("BlockParameter.json", json.dumps(values))
                self.assertIn(expected, self.error_of_build())


if __name__ == "__main__":
    unittest.main()
