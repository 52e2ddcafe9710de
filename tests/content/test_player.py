"""Unit tests of the sample player's part of the content builder (python3 -m unittest in this folder)."""

import copy
import json
import os
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))

from contentbuild import mastercards, mastermembers, player  # noqa: E402


class SamplePlayerTest(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(ROOT, "content", "player", "sample_player.json"), encoding="utf-8") as f:
            self.source = json.load(f)

    def test_the_sample_starts_before_the_tutorial_with_its_first_team_and_full_hearts(self):
        sample = player.make(self.source)
        self.assertEqual(sample["tutorial"], {"process": 0, "isClear": False, "isStageClear": False})
        self.assertEqual(sample["teams"], [{"team": 1, "members": sample["members"]}])
        self.assertEqual(len(sample["members"]), 3)
        self.assertEqual(sample["hearts"]["count"], sample["hearts"]["max"])
        self.assertNotIn("note", sample)

    def test_the_first_team_wears_a_skill_card_of_each_members_own_character(self):
        sample = player.make(self.source)
        with open(os.path.join(ROOT, "content", "master", "game.json"), encoding="utf-8") as f:
            game = json.load(f)
        rows = {row["cardMstId"]: row for row in mastercards.card_rows(game)}
        characters = {row["memberMstId"]: row["personalMstId"] for row in mastermembers.members(game, None)}
        worn = sorted(sample["cardDeck"], key=lambda placement: placement["position"])
        self.assertEqual([placement["position"] for placement in worn], [0, 1, 2])
        for placement, member in zip(worn, sample["teams"][0]["members"]):
            with self.subTest(position=placement["position"]):
                row = rows[placement["card"]]
                self.assertNotEqual(row["passiveSkillMstId"], 0)
                self.assertEqual(row["cardPersonalId"], characters[member])

    def test_the_leader_wears_a_special_skill_card_of_its_own_character_in_the_first_slot(self):
        """A play fires the special skill of the leader's first card slot, at once when the card is of the
        leader's own character."""
        sample = player.make(self.source)
        with open(os.path.join(ROOT, "content", "master", "game.json"), encoding="utf-8") as f:
            game = json.load(f)
        rows = {row["cardMstId"]: row for row in mastercards.card_rows(game)}
        skills = {row["cardSpecialSkillMstId"] for row in mastercards.special_skills(game, None)}
        characters = {row["memberMstId"]: row["personalMstId"] for row in mastermembers.members(game, None)}
        leader = [p for p in sample["cardDeck"] if p["team"] == 1 and p["position"] == 0 and p["slot"] == 1]
        self.assertEqual(len(leader), 1, sample["cardDeck"])
        row = rows[leader[0]["card"]]
        self.assertIn(row["specialSkillMstId"], skills)
        self.assertEqual(row["cardPersonalId"], characters[sample["teams"][0]["members"][0]])

    def test_a_slip_in_the_source_is_named(self):
        def changed(path, value):
            source = copy.deepcopy(self.source)
            target = source
            for key in path[:-1]:
                target = target[key]
            target[path[-1]] = value
            return source

        cases = [
            ("a step past the end", changed(["tutorial", "process"], 7), "no tutorial step"),
            ("a clear flag of 1", changed(["tutorial", "isClear"], 1), "isClear"),
            ("a member twice", changed(["members"], [20001201, 20001201, 20001203]), "twice"),
            ("an unowned team member", changed(["teams", 0, "members", 2], 20001299), "does not own"),
            ("a team of two", changed(["teams", 0, "members"], [20001201, 20001202]), "must list 3"),
            ("more hearts than the maximum", changed(["hearts", "count"], 6), "above"),
            ("gold as text", changed(["gold"], "30000"), "gold"),
            ("jewels below zero", changed(["jewel"], -1), "jewel"),
            ("a card id of zero", changed(["cards"], [0]), "card id"),
            ("an item without its count", changed(["items"], [{"itemId": 501, "itemCategory": 5}]), "itemNum"),
            ("an empty name", changed(["name"], ""), "name"),
            ("a card worn by a team the player lacks", changed(["cardDeck", 0, "team"], 2), "does not have"),
            ("a card worn at a fourth position", changed(["cardDeck", 0, "position"], 3), "no place"),
            ("a card worn in a fourth slot", changed(["cardDeck", 0, "slot"], 4), "no place"),
            ("a slot filled twice", changed(["cardDeck", 1], dict(self.source["cardDeck"][0])), "twice"),
            ("a worn card not owned", changed(["cards"], self.source["cards"][:3]), "more often"),
        ]
        for name, source, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(player.PlayerError, message):
                    player.make(source)


if __name__ == "__main__":
    unittest.main()
