"""Unit tests of the teams and the lent member the local server answers from the player data."""

import unittest

import players
import teams
from test_plays import PlayerDataFixture

SAMPLE_TEAM = [20001201, 20001202, 20001203]


class TeamsTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.teams = teams.Teams(self.api)
        self.store.add_member(100001, 20001100)

    def formation(self, session="s1"):
        return self.call(self.teams.formation, session=session)["payload"]["getSceneTeamFormation"]

    def test_the_formation_lists_the_accounts_teams_and_members_as_edited(self):
        formation = self.formation()
        self.assertEqual(formation["team"], [{"teamNo": 1, "teamName": "", "centerId": 20001201,
                                              "support1Id": 20001202, "support2Id": 20001203}])
        self.assertEqual([m["memberId"] for m in formation["member"]], [20001100] + SAMPLE_TEAM)

        edit = {"teamList": [{"teamNo": 1, "centerId": 20001100, "support1Id": 20001201, "support2Id": 20001202},
                             {"teamNo": 2, "centerId": 20001203, "support1Id": 20001202, "support2Id": 20001201}]}
        self.assertEqual(self.call(self.teams.change_members, edit)["payload"], {"result": True})
        self.assertEqual(self.call(self.teams.change_name, {"teamNo": 2, "teamName": "Second"})["payload"],
                         {"changeTeamName": "Success"})
        formation = self.formation()
        self.assertEqual([(t["teamNo"], t["teamName"], t["centerId"]) for t in formation["team"]],
                         [(1, "", 20001100), (2, "Second", 20001203)])
        self.assertEqual(self.formation("s2")["team"][0]["centerId"], 20001201, "the other account's teams stay")

    def test_edits_that_name_what_the_account_lacks_change_nothing(self):
        cases = [
            ("a member not owned", self.teams.change_members,
             {"teamList": [{"teamNo": 1, "centerId": 1, "support1Id": 20001201, "support2Id": 20001202}]},
             players.NOT_OWNED),
            ("no team listed", self.teams.change_members, {"teamList": []}, players.REQUEST_VALIDATION_ERROR),
            ("a team without its second support", self.teams.change_members,
             {"teamList": [{"teamNo": 1, "centerId": 20001201, "support1Id": 20001202}]},
             players.REQUEST_VALIDATION_ERROR),
            ("lending a member not owned", self.teams.set_helper, {"memberId": 20009999}, players.NOT_OWNED),
        ]
        for name, handler, payload, code in cases:
            with self.subTest(name):
                self.assertEqual(self.error_code(handler, payload), code)
        self.assertEqual(self.formation()["team"][0]["centerId"], 20001201)
        for name in ("", "x" * (teams.TEAM_NAME_LIMIT + 1), 7):
            with self.subTest(name=name):
                answer = self.call(self.teams.change_name, {"teamNo": 1, "teamName": name})["payload"]
                self.assertEqual(answer, {"changeTeamName": "ErrorChange"})
        self.assertEqual(self.formation()["team"][0]["teamName"], "")

    def test_the_lent_member_is_the_one_chosen_else_the_lowest_owned(self):
        lent = self.call(self.teams.get_helper)["payload"]["getHelperMember"]
        self.assertEqual(lent, {"supportMasterId": 20001100, "supportDataId": 20001100})
        self.assertEqual(self.call(self.teams.set_helper, {"memberId": 20001203})["payload"],
                         {"setHelperMember": True})
        self.assertEqual(self.call(self.teams.get_helper)["payload"]["getHelperMember"]["supportDataId"], 20001203)
        self.assertEqual(self.call(self.teams.get_helper, session="s2")["payload"]["getHelperMember"]
                         ["supportDataId"], 20001201)


if __name__ == "__main__":
    unittest.main()
