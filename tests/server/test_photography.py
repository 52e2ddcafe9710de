"""Unit tests of the studio's shutter gate (python3 -m unittest)."""

import unittest

import photography
from players import REQUEST_VALIDATION_ERROR, USER_NOT_FOUND
from test_plays import PlayerDataFixture


class PhotographyTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.gate = photography.Photography(self.api)

    def shot(self, session="s1"):
        return self.call(self.gate.photography, {}, session)

    def test_a_logged_in_shot_is_allowed_until_a_test_scripts_otherwise(self):
        self.assertEqual(self.shot()["payload"], {"photography": {"isOk": True}})
        self.gate.script({"outcomes": [{"isOk": False}, {"error": REQUEST_VALIDATION_ERROR}]})
        self.assertEqual(self.shot()["payload"], {"photography": {"isOk": False}})
        self.assertEqual(self.shot()["errors"][0]["code"], REQUEST_VALIDATION_ERROR)
        self.assertEqual(self.shot()["payload"], {"photography": {"isOk": True}}, "the script is spent")
        self.assertEqual(self.gate.asked(), {"asked": 4})

    def test_an_unknown_session_is_refused_and_spends_no_scripted_answer(self):
        self.gate.script({"outcomes": [{"isOk": False}]})
        self.assertEqual(self.error_code(self.gate.photography, {}, "nobody"), USER_NOT_FOUND)
        self.assertEqual(self.shot()["payload"], {"photography": {"isOk": False}})


if __name__ == "__main__":
    unittest.main()
