"""Unit tests of the teams and the lent member the local server answers from the player data."""

import unittest

import players
import plays
import progress
import progress_samples
import teams
from rules import master_rows
from test_plays import PlayerDataFixture, end_payload

SAMPLE_TEAM = [20001201, 20001202, 20001203]
SAMPLE_WORN = [10002010035, 10002020044, 10002030044]  # the skill cards of the team's own characters
SPARE_CARD = 10002040043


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

    def owned(self, user_id=100001):
        """The account's user card ids by master id."""
        return {card["cardMstId"]: card["userCardId"] for card in self.store.cards(user_id)}

    def deck(self, session="s1"):
        return [(row["teamNo"], row["positionId"], row["slotId"], row["userCardId"])
                for row in self.formation(session)["cardDeck"]]

    def set_cards(self, *entries, session="s1"):
        listed = [{"teamNo": team, "positionId": position, "slotId": slot, "userCardId": card or 0,
                   "takeOffFlag": card is None} for team, position, slot, card in entries]
        return self.call(self.teams.set_cards, {"deckList": listed}, session)

    def test_the_formation_places_the_samples_skill_cards_one_per_position_of_the_first_team(self):
        owned = self.owned()
        self.assertEqual(self.deck(), [(1, position, 1, owned[card]) for position, card in enumerate(SAMPLE_WORN)])
        other = self.owned(100002)
        self.assertEqual(self.deck("s2"), [(1, position, 1, other[card]) for position, card in enumerate(SAMPLE_WORN)],
                         "each account wears its own copies")

    def test_a_card_save_fills_and_empties_slots_and_the_formation_answers_it(self):
        owned = self.owned()
        answer = self.set_cards((1, 0, 2, owned[SPARE_CARD]), (1, 2, 1, None), (2, 1, 3, owned[10002010011]))
        self.assertEqual(answer["payload"], {"result": True})
        self.assertEqual(self.deck(), [(1, 0, 1, owned[SAMPLE_WORN[0]]), (1, 0, 2, owned[SPARE_CARD]),
                                       (1, 1, 1, owned[SAMPLE_WORN[1]]), (2, 1, 3, owned[10002010011])])
        self.set_cards((1, 0, 1, owned[SAMPLE_WORN[2]]))
        self.assertEqual(self.deck()[0], (1, 0, 1, owned[SAMPLE_WORN[2]]), "a filled slot takes the new card")
        self.set_cards((1, 1, 2, None))
        self.assertEqual(len(self.deck()), 4, "emptying an empty slot changes nothing")
        self.assertEqual(len(self.deck("s2")), 3, "the other account's placements stay")

    def test_a_card_save_naming_what_the_account_lacks_or_no_place_changes_nothing(self):
        owned = self.owned()
        others_card = self.owned(100002)[SPARE_CARD]
        before = self.deck()
        cases = [
            ("another account's card beside an owned one", [(1, 0, 2, owned[SPARE_CARD]), (1, 1, 2, others_card)],
             players.NOT_OWNED),
            ("a card id nobody owns", [(1, 0, 2, 999999)], players.NOT_OWNED),
            ("a fourth position", [(1, 3, 1, owned[SPARE_CARD])], players.REQUEST_VALIDATION_ERROR),
            ("slot zero", [(1, 0, 0, owned[SPARE_CARD])], players.REQUEST_VALIDATION_ERROR),
            ("a fourth slot", [(1, 0, 4, owned[SPARE_CARD])], players.REQUEST_VALIDATION_ERROR),
            ("nothing listed", [], players.REQUEST_VALIDATION_ERROR),
        ]
        for name, entries, code in cases:
            with self.subTest(name):
                self.assertEqual(self.set_cards(*entries)["errors"][0]["code"], code)
        broken = {"deckList": [{"teamNo": 1, "positionId": 0, "slotId": 1, "userCardId": 0, "takeOffFlag": 1}]}
        self.assertEqual(self.error_code(self.teams.set_cards, broken), players.REQUEST_VALIDATION_ERROR)
        self.assertEqual(self.deck(), before)

    def test_the_lent_member_is_the_one_chosen_else_the_lowest_owned(self):
        lent = self.call(self.teams.get_helper)["payload"]["getHelperMember"]
        self.assertEqual(lent, {"supportMasterId": 20001100, "supportDataId": 20001100})
        self.assertEqual(self.call(self.teams.set_helper, {"memberId": 20001203})["payload"],
                         {"setHelperMember": True})
        self.assertEqual(self.call(self.teams.get_helper)["payload"]["getHelperMember"]["supportDataId"], 20001203)
        self.assertEqual(self.call(self.teams.get_helper, session="s2")["payload"]["getHelperMember"]
                         ["supportDataId"], 20001201)

    def test_another_players_member_is_answered_as_its_player_keeps_it(self):
        def profile(user_id, member_id, session="s1"):
            return self.call(self.teams.member_profile, {"userId": user_id, "memberId": member_id},
                             session)["payload"]["selectMemberProfile"]
        lender = profile(plays.STAND_IN_LENDER["userId"], plays.STAND_IN_LENDER["memberId"])
        self.assertEqual((lender["memberId"], lender["memberLevel"], lender["skillActiveLevel"]),
                         (plays.STAND_IN_LENDER["memberId"], plays.STAND_IN_LENDER["memberLevel"],
                          plays.STAND_IN_LENDER["skillActiveLevel"]))
        self.assertLessEqual(lender["experience"], lender["nextExperience"])
        # The second account, asked by the first, as its team formation lists it.
        self.call(self.teams.formation, session="s2")
        listed = next(m for m in self.formation("s2")["member"] if m["memberId"] == SAMPLE_TEAM[1])
        answered = profile(100002, SAMPLE_TEAM[1])
        self.assertEqual({key: answered[key] for key in listed}, listed)
        cases = [("the lender's other member", plays.STAND_IN_LENDER["userId"], SAMPLE_TEAM[0]),
                 ("a member the account lacks", 100002, 20001100),
                 ("a player the server does not know", 123456, SAMPLE_TEAM[0])]
        for name, user_id, member_id in cases:
            with self.subTest(name):
                self.assertEqual(self.error_code(self.teams.member_profile,
                                                 {"userId": user_id, "memberId": member_id}), players.NOT_OWNED)
        self.assertEqual(self.store.owns(123456, SAMPLE_TEAM[0]), False, "asking made no account")


class TeamNewMarksAndVerdictsTest(PlayerDataFixture):
    def setUp(self):
        super().setUp()
        self.teams = teams.Teams(self.api)

    def marked(self, session="s1"):
        formation = self.call(self.teams.formation, session=session)["payload"]["getSceneTeamFormation"]
        return [member["memberId"] for member in formation["member"] if member.get("isNew")]

    def test_new_marks_are_the_accounts_own_and_a_clear_takes_one_off(self):
        self.call(self.teams.formation, session="s2")
        self.teams.mark_new({"userId": 100001, "memberIds": SAMPLE_TEAM[:2] + [20009999]})
        self.assertEqual(self.marked(), SAMPLE_TEAM[:2], "a member not owned carries no mark")
        self.assertEqual(self.marked("s2"), [])
        self.assertEqual(self.call(self.teams.clear_new_mark, {"memberId": SAMPLE_TEAM[0]})["payload"],
                         {"result": True})
        self.assertEqual(self.marked(), SAMPLE_TEAM[1:2])
        for name, payload, code in [("a member not owned", {"memberId": 20009999}, players.NOT_OWNED),
                                    ("no member", {}, players.REQUEST_VALIDATION_ERROR)]:
            with self.subTest(name):
                self.assertEqual(self.error_code(self.teams.clear_new_mark, payload), code)
        self.assertEqual(self.marked(), SAMPLE_TEAM[1:2])

    def test_scripted_verdicts_answer_the_next_renames_and_only_success_keeps_a_name(self):
        def rename(name):
            return self.call(self.teams.change_name, {"teamNo": 1, "teamName": name})["payload"]["changeTeamName"]

        def kept():
            return self.call(self.teams.formation)["payload"]["getSceneTeamFormation"]["team"][0]["teamName"]

        self.teams.script_name_results({"results": ["ErrorWard", "Bogus", "Success"]})
        self.assertEqual([rename("A"), rename("B")], ["ErrorWard", "Bogus"])
        self.assertEqual(kept(), "")
        self.assertEqual(rename("C"), "Success")
        self.assertEqual(kept(), "C")
        self.assertEqual(rename("\U0001F600" * 5), "Success", "ten UTF-16 units")
        self.assertEqual(rename("\U0001F600" * 5 + "x"), "ErrorChange", "eleven UTF-16 units")
        self.assertEqual(kept(), "\U0001F600" * 5)
        with self.assertRaises(ValueError):
            self.teams.script_name_results({"results": [2]})


class LeaderFixture(PlayerDataFixture):
    """The sample team's leader, set to a level and experience with the sample commands."""
    LEADER = SAMPLE_TEAM[0]

    def setUp(self):
        super().setUp()
        self.teams = teams.Teams(self.api)
        self.commands = {}
        progress_samples.register(self.commands, self.store, master_rows.sample())

    def at(self, level, experience):
        self.commands["player_sample_member"]({"userId": 100001, "memberId": self.LEADER, "level": level,
                                               "experience": experience})

    def leader(self):
        formation = self.call(self.teams.formation)["payload"]["getSceneTeamFormation"]
        return next(m for m in formation["member"] if m["memberId"] == self.LEADER)


class LimitBreakTest(LeaderFixture):
    def test_a_break_full_at_the_cap_costs_its_gold_and_lets_the_next_play_grow_past_it(self):
        self.at(20, 25200)  # the experience level 21 takes: full at the cap of 20
        gold = self.store.account(100001)["gold"]
        answer = self.call(self.teams.break_limit, {"memberId": self.LEADER})["payload"]
        self.assertEqual(answer, {"limitBreakMemberLevel": 40})
        self.assertEqual(self.store.account(100001)["gold"], gold - 1250)
        leader = self.leader()
        self.assertEqual((leader["memberLevel"], leader["experience"], leader["memberLimitBreak"], leader["limitLevel"]),
                         (21, 0, 1, 40))
        game = plays.Plays(self.api, plays.mode_stages(players.CONTENT_ROOT))
        self.call(game.prepare_mission, {"stageId": 20001001, "stageType": 1})
        self.call(game.start("mission", "pushStartButton"), {"heart": 1})
        end = end_payload("mission", score=10 ** 7, memberList=[self.LEADER], eraseList=[0], eraseLeader=0, eraseAll=0)
        played = self.call(game.result_mission, end)["payload"]["resultPuzzle"]
        self.assertEqual([played["member"][0][name] for name in ("memberLevel", "experience", "memberLimitBreak")],
                         [24, 8800, 1], "100000 experience takes 27720, 30360 and 33120 for levels 22 to 24")

    def test_the_players_rank_allows_one_break_and_one_more_every_ten_ranks(self):
        self.at(20, 25200)
        self.assertIn("payload", self.call(self.teams.break_limit, {"memberId": self.LEADER}))
        self.at(40, 98400)
        before = (self.store.account(100001), self.leader())
        self.assertEqual(self.error_code(self.teams.break_limit, {"memberId": self.LEADER}),
                         teams.TEAM_FORMATION_LEVEL_MAX, "rank 1 allows one break")
        self.assertEqual((self.store.account(100001), self.leader()), before)
        self.commands["player_sample_rank"]({"userId": 100001, "points": 11000})  # rank 11
        answer = self.call(self.teams.break_limit, {"memberId": self.LEADER})["payload"]
        self.assertEqual(answer, {"limitBreakMemberLevel": 60})

    def test_a_break_the_member_cannot_make_changes_nothing(self):
        cases = [("short of its cap", self.LEADER, 19, 22799, players.REQUEST_VALIDATION_ERROR),
                 ("at its cap, one point short of full", self.LEADER, 20, 25199, players.REQUEST_VALIDATION_ERROR),
                 ("not owned", 20009999, 20, 25200, players.NOT_OWNED),
                 ("too little gold", self.LEADER, 20, 25200, players.GOLD_SHORT)]
        for name, member, level, experience, code in cases:
            with self.subTest(name):
                self.at(level, experience)
                if code == players.GOLD_SHORT:
                    self.store.spend(100001, gold=self.store.account(100001)["gold"] - 1249)
                before = (self.store.account(100001), self.leader())
                self.assertEqual(self.error_code(self.teams.break_limit, {"memberId": member}), code)
                self.assertEqual((self.store.account(100001), self.leader()), before)


class LevelUpTicketTest(LeaderFixture):
    def tickets(self):
        return {item["itemId"]: item["itemNum"] for item in self.store.items(100001) if item["itemCategory"] == 5}

    def level_up(self, member, count):
        return self.call(self.teams.level_up, {"memberId": member, "itemNum": count})

    def test_tickets_raise_the_member_to_its_cap_at_most_and_come_off_the_first_ticket_row(self):
        self.at(1, 0)
        self.assertEqual(self.tickets(), {501: 3, 502: 1}, "the sample's level and card level tickets")
        answer = self.level_up(self.LEADER, 1)["payload"]["useMemberLevelUpTicket"]
        self.assertTrue(answer["isLevelUp"])
        self.assertEqual(answer["userItem"], {"itemId": 501, "itemCategory": 5, "itemNum": 2})
        self.assertEqual([(m["memberId"], m["memberLevel"], m["experience"], m["experienceNext"])
                          for m in answer["member"]], [(self.LEADER, 17, 2080, 18360)],
                         "the sample's 100000 experience takes 97920 for levels 2 to 17")
        leader = self.leader()
        self.assertEqual((leader["memberLevel"], leader["experience"]), (17, 2080))
        self.assertEqual(self.tickets(), {501: 2, 502: 1})
        second = self.level_up(self.LEADER, 1)["payload"]["useMemberLevelUpTicket"]
        self.assertEqual([(m["memberLevel"], m["experience"], m["nextExperience"]) for m in second["member"]],
                         [(20, 25200, 25200)], "full at the cap of 20 is the experience level 21 takes, as the "
                         "client's panel reads it to offer the break")
        again = self.level_up(self.LEADER, 1)["payload"]["useMemberLevelUpTicket"]
        self.assertFalse(again["isLevelUp"], "a member full at its cap gains no level")
        self.assertEqual(self.leader()["experience"], 25200)

    def test_a_level_up_the_account_cannot_pay_or_make_changes_nothing(self):
        cases = [("more tickets than the first row holds", self.LEADER, 4, players.ITEM_LACK),
                 ("no ticket", self.LEADER, 0, players.REQUEST_VALIDATION_ERROR),
                 ("not owned", 20009999, 1, players.NOT_OWNED)]
        self.at(5, 0)
        for name, member, count, code in cases:
            with self.subTest(name):
                before = (self.tickets(), self.leader())
                self.assertEqual(self.error_code(self.teams.level_up, {"memberId": member, "itemNum": count}), code)
                self.assertEqual((self.tickets(), self.leader()), before)


class CenterSkillTest(LeaderFixture):
    """The sample growth table asks 200 points at level 2, 300 at 3 and so on; the last level is 10."""

    def hold_skill_tickets(self, count, item_id=401):
        with self.store.transaction(100001) as db:
            db.execute("INSERT OR REPLACE INTO item VALUES (?, ?, ?, ?)", (100001, item_id, teams.SKILL_TICKET, count))

    def skill_tickets(self):
        return {item["itemId"]: item["itemNum"] for item in self.store.items(100001) if item["itemCategory"] == 4}

    def raise_skill(self, member=SAMPLE_TEAM[0]):
        return self.call(self.teams.raise_center_skill, {"memberId": member, "executeTime": 1767225600})

    def skill(self):
        leader = self.leader()
        return leader.get("skillActiveLevel"), leader.get("skillActiveComa")

    def test_a_ticket_gives_a_point_and_the_tables_points_a_level_that_starts_again_from_none(self):
        self.assertEqual(self.skill(), (None, None), "a skill never raised is left to the client's level 1")
        self.hold_skill_tickets(2, item_id=402)
        self.hold_skill_tickets(200)
        answers = [self.raise_skill()["payload"]["updateCenterSkill"] for _ in range(200)]
        self.assertEqual(answers[0], {"level": 1, "coma": 1, "totalComa": 1})
        self.assertEqual(answers[198], {"level": 1, "coma": 199, "totalComa": 199})
        self.assertEqual(answers[199], {"level": 2, "coma": 0, "totalComa": 200}, "the 200 points of level 2")
        self.assertEqual(self.skill(), (2, 0))
        self.assertEqual(self.skill_tickets(), {401: 0, 402: 2}, "the first ticket row pays, then the next")
        self.assertEqual(self.raise_skill()["payload"]["updateCenterSkill"], {"level": 2, "coma": 1, "totalComa": 201})
        self.assertEqual(self.skill_tickets(), {401: 0, 402: 1})

    def test_a_raise_the_member_cannot_take_changes_nothing(self):
        with self.store.transaction(100001) as db:
            progress.set_center_skill(db, 100001, SAMPLE_TEAM[1], 10, 0)
            progress.set_center_skill(db, 100001, SAMPLE_TEAM[2], 9, 5)
        cases = [("no ticket", SAMPLE_TEAM[0], 0, players.ITEM_LACK),
                 ("not owned", 20009999, 3, players.NOT_OWNED),
                 ("at the last level", SAMPLE_TEAM[1], 3, players.REQUEST_VALIDATION_ERROR),
                 ("no row for the next level", SAMPLE_TEAM[2], 3, players.REQUEST_VALIDATION_ERROR)]
        for name, member, tickets, code in cases:
            with self.subTest(name):
                self.hold_skill_tickets(tickets)
                formation = self.call(self.teams.formation)["payload"]
                self.assertEqual(self.error_code(self.teams.raise_center_skill, {"memberId": member}), code)
                self.assertEqual(self.skill_tickets(), {401: tickets})
                self.assertEqual(self.call(self.teams.formation)["payload"], formation)


if __name__ == "__main__":
    unittest.main()
