"""The account's teams and the member it lends, answered from its player data (players.py). A request is
tied to its account by its session; a path a test has scripted is answered from the script instead.

Paths:
  /api/team_formation/get_scene_team_formation  -> the teams in number order with their names, the members
                                                   in id order at the levels and experience their plays
                                                   gave them, and in "cardDeck" the cards placed
                                                   ({"teamNo", "positionId", "slotId", "userCardId"}) in team,
                                                   position and slot order
  /api/team_formation/set_member_card           payload {"deckList": [{"teamNo", "positionId" (0 to 2),
                                                "slotId" (1 to 3), "userCardId", "takeOffFlag"}]}
                                                -> {"result": true}; a placement fills its slot with the
                                                card, a take-off empties it; a card not owned is refused
                                                with NOT_OWNED (6001) and no placement changes
  /api/team_formation/change_user_member        payload {"teamList": [{"teamNo", "centerId", "support1Id",
                                                "support2Id"}]} -> {"result": true}; a member not owned is
                                                refused with NOT_OWNED (6001) and no team changes
  /api/team_formation/change_team_name          payload {"teamNo", "teamName"} -> {"changeTeamName": "Success"},
                                                or "ErrorChange" for an empty name or one past the limit of
                                                10 UTF-16 code units; a scripted verdict comes first (below)
                                                and only "Success" keeps the name
  /api/team_formation/update_new_member_flag_clear  payload {"memberId"} -> {"result": true}; the member's
                                                new mark goes (the formation's "isNew": true, left out of
                                                unmarked members); a member not owned
                                                is refused with NOT_OWNED
  /api/team_formation/get_helper_member         -> the member lent: the one chosen, else the lowest id owned
  /api/team_formation/set_helper_member         payload {"memberId"} -> {"setHelperMember": true}; a member
                                                not owned is refused with NOT_OWNED
  /api/profile/select_member_profile           payload {"userId", "memberId"} -> {"selectMemberProfile": the
                                                member of another player as the team formation lists it,
                                                with its center skill's level and lent count}: the
                                                stand-in lender's member at its level (plays.py), or a
                                                stored account's; a member its player does not own is
                                                refused with NOT_OWNED
  /api/team_formation/limit_break_member_level  payload {"memberId"} -> {"limitBreakMemberLevel": the new
                                                cap}; a member at its cap with the experience full
                                                there breaks it for the cap level's gold
                                                (rules/member_growth.py), to the next level with 0
                                                experience, as far as the player's rank allows
                                                (rules/user_rank.py); one not owned is refused with
                                                NOT_OWNED, one short of its cap or of that experience or
                                                at the last with
                                                REQUEST_VALIDATION_ERROR (12), one past the rank's breaks
                                                with TEAM_FORMATION_LEVEL_MAX (53002), too little gold
                                                with GOLD_SHORT (4002), each changing nothing
  /api/team_formation/use_member_levelup_ticket  payload {"memberId", "itemNum"} -> {"useMemberLevelUpTicket":
                                                {"isLevelUp", "member": [the member as the formation lists
                                                it, with "experienceNext"], "userItem": the first level
                                                ticket row (category 5, lowest item id) after use}}: each
                                                ticket gives the configured experience
                                                ("maxValue_LevelTicketExperience", 1000 without it), which
                                                stops at the member's cap as a play's does; one not owned
                                                is refused with NOT_OWNED, a count below 1 with
                                                REQUEST_VALIDATION_ERROR, more than that row holds with
                                                ITEM_LACK (51102), each changing nothing
  /api/team_formation/update_center_skill       payload {"memberId", "executeTime"} -> {"updateCenterSkill":
                                                {"level", "coma", "totalComa"}}: the first skill-up
                                                ticket row (category 4, lowest item id) gives the
                                                member's center skill a point; the points the growth
                                                table asks at the next level raise it a level and start
                                                again from 0 ("totalComa" counts every point it took);
                                                the team formation then lists the skill's
                                                "skillActiveLevel" and "skillActiveComa". One not owned
                                                is refused with NOT_OWNED, a skill at its last level
                                                ("maxValue_ActiveSkill") or without a next row with
                                                REQUEST_VALIDATION_ERROR, no ticket with ITEM_LACK, each
                                                changing nothing

A path a test has scripted with "api_answer" (api.py) is answered from the script: a logical error of one
path, or an answer without its "result", while the others are still answered from the player data (so a
card placement can fail after the members were saved).

Commands (see server.py for the protocol):
  {"cmd": "teams_mark_new", "userId": 100001, "memberIds": [...]}
      The account's owned members among these carry the new mark until a clear takes it off.
  {"cmd": "teams_name_results", "results": ["ErrorWard", "Success", "Bogus"]}
      The next renames, one each, are answered with these verdicts in turn (any text, as a server could
      send it), before the rules above apply again; an empty list forgets those left.
"""

import threading

import progress
from plays import STAND_IN_LENDER
from players import GOLD_SHORT, ITEM_LACK, NOT_OWNED, REQUEST_VALIDATION_ERROR, RequestError, int_field, payload_of, serve_paths
from rules import master_rows, member_growth, user_rank

TEAM_FORMATION_LEVEL_MAX = 53002
SKILL_TICKET = 4  # the item category of the center-skill-up tickets
LEVEL_TICKET = 5  # the item category of the member level tickets
LEVEL_TICKET_EXPERIENCE = 1000  # a ticket's experience when the configuration has none
TEAM_NAME_LIMIT = 10  # UTF-16 code units, as the client counts them
POSITIONS = range(3)  # leader, first support, second support
CARD_SLOTS = range(1, 4)


class Teams:
    def __init__(self, api, master=None):
        self._api = api
        self._master = master or master_rows.sample()
        self._table = member_growth.LevelTable.of(self._master.rows("MemberExperienceMst"))
        # {(member, level): the points a skill at the level before it needs to reach it}
        self._skill_steps = {(row["memberMstId"], row["level"]): row["num"]
                             for row in self._master.rows("SkillActiveGrowthPatternMst")}
        self._players = api.players
        self._lock = threading.Lock()
        self._name_results = []  # verdicts scripted for the next renames

    def formation(self, container, request):
        user_id = self._api.user(container, request)
        player = self._players.player(user_id)
        names = self._players.team_names(user_id)
        marked = self._players.new_members(user_id)
        with self._players.transaction(user_id) as db:
            grown = progress.members(db, user_id)
            members = [self._member_record(db, user_id, member, *grown.get(member, (1, 0)))
                       for member in sorted(player["members"])]
        for record in members:
            if record["memberId"] in marked:
                record["isNew"] = True
        return {"getSceneTeamFormation": {
            "team": [{"teamNo": team["team"], "teamName": names.get(team["team"], ""),
                      "centerId": team["members"][0], "support1Id": team["members"][1],
                      "support2Id": team["members"][2]} for team in player["teams"]],
            "member": members,
            "cardDeck": self._players.card_deck(user_id)}}

    def _member_record(self, db, user_id, member_id, level, experience):
        record = self._record(member_id, level, experience, progress.limit_breaks(db, user_id, member_id))
        skill = progress.center_skill(db, user_id, member_id)
        if skill:
            record.update(skillActiveLevel=skill[0], skillActiveComa=skill[1])
        return record

    def _record(self, member_id, level, experience, breaks):
        cap = member_growth.level_cap(self._table.caps, breaks)
        return {"memberId": member_id, "memberLevel": level, "memberLimitBreak": breaks, "experience": experience,
                "limitLevel": cap, "nextExperience": member_growth.need(self._table.levels, level)}

    def member_profile(self, container, request):
        self._api.user(container, request)
        payload = payload_of(container)
        owner = int_field(payload, "userId")
        member_id = int_field(payload, "memberId")
        if owner == STAND_IN_LENDER["userId"] and member_id == STAND_IN_LENDER["memberId"]:
            level = STAND_IN_LENDER["memberLevel"]
            record = self._record(member_id, level, 0, 0)
            skill = STAND_IN_LENDER["skillActiveLevel"]
        elif self._players.owns(owner, member_id):
            with self._players.transaction(owner) as db:
                record = self._member_record(db, owner, member_id, *progress.member(db, owner, member_id))
            skill = 1
        else:
            raise RequestError(NOT_OWNED, "memberId", "player %d owns no member %d" % (owner, member_id))
        return {"selectMemberProfile": dict(record, skillActiveLevel=skill, skillActiveExperience=0,
                                            skillActiveComa=0, lentCount=0)}

    def break_limit(self, container, request):
        user_id = self._api.user(container, request)
        member_id = int_field(payload_of(container), "memberId")
        with self._players.transaction(user_id) as db:
            _owned(db, user_id, member_id)
            level, experience = progress.member(db, user_id, member_id)
            breaks = progress.limit_breaks(db, user_id, member_id)
            after = member_growth.broken(self._table.levels, self._table.caps, level, experience, breaks)
            if after is None:
                raise RequestError(REQUEST_VALIDATION_ERROR, "memberId",
                                   "member %d is short of its cap or not full there, or its cap is the last" % member_id)
            if not user_rank.allows_break(self._master.rank_limit_breaks(), self._master.rank_table(),
                                          progress.rank_points(db, user_id), breaks):
                raise RequestError(TEAM_FORMATION_LEVEL_MAX, "memberId",
                                   "the player's rank allows member %d no more breaks" % member_id)
            cost = self._table.costs[member_growth.level_cap(self._table.caps, breaks)]
            if db.execute("SELECT gold FROM account WHERE user_id = ?", (user_id,)).fetchone()[0] < cost:
                raise RequestError(GOLD_SHORT, "gold", "the break costs %d gold" % cost)
            progress.add_gold(db, user_id, -cost)
            progress.set_member(db, user_id, member_id, after[0], after[1])
            progress.set_limit_breaks(db, user_id, member_id, after[2])
        return {"limitBreakMemberLevel": member_growth.level_cap(self._table.caps, after[2])}

    def _config(self, name, default):
        for row in self._master.rows("BrevantConfigMst"):
            if row["configName"] == name:
                return int(row["configData"])
        return default

    def ticket_experience(self):
        return self._config("maxValue_LevelTicketExperience", LEVEL_TICKET_EXPERIENCE)

    def raise_center_skill(self, container, request):
        user_id = self._api.user(container, request)
        member_id = int_field(payload_of(container), "memberId")
        with self._players.transaction(user_id) as db:
            _owned(db, user_id, member_id)
            level, points = progress.center_skill(db, user_id, member_id) or (1, 0)
            needed = self._skill_steps.get((member_id, level + 1))
            if level >= self._config("maxValue_ActiveSkill", level) or not needed:
                raise RequestError(REQUEST_VALIDATION_ERROR, "memberId",
                                   "member %d's center skill is at its last level" % member_id)
            ticket = db.execute("SELECT item_id FROM item WHERE user_id = ? AND category = ? AND num > 0 "
                                "ORDER BY item_id LIMIT 1", (user_id, SKILL_TICKET)).fetchone()
            if not ticket:
                raise RequestError(ITEM_LACK, "itemId", "the account holds no skill-up ticket")
            db.execute("UPDATE item SET num = num - 1 WHERE user_id = ? AND item_id = ?", (user_id, ticket[0]))
            level, points = (level + 1, 0) if points + 1 >= needed else (level, points + 1)
            progress.set_center_skill(db, user_id, member_id, level, points)
        taken = sum(self._skill_steps.get((member_id, passed), 0) for passed in range(2, level + 1))
        return {"updateCenterSkill": {"level": level, "coma": points, "totalComa": taken + points}}

    def level_up(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        member_id = int_field(payload, "memberId")
        used = int_field(payload, "itemNum")
        if used < 1:
            raise RequestError(REQUEST_VALIDATION_ERROR, "itemNum", "itemNum must be 1 or more: %d" % used)
        with self._players.transaction(user_id) as db:
            _owned(db, user_id, member_id)
            ticket = db.execute("SELECT item_id, num FROM item WHERE user_id = ? AND category = ? "
                                "ORDER BY item_id LIMIT 1", (user_id, LEVEL_TICKET)).fetchone()
            if not ticket or ticket[1] < used:
                raise RequestError(ITEM_LACK, "itemNum", "the account holds fewer than %d level tickets" % used)
            level, experience = progress.member(db, user_id, member_id)
            breaks = progress.limit_breaks(db, user_id, member_id)
            cap = member_growth.level_cap(self._table.caps, breaks)
            grown = member_growth.grow(self._table.levels, cap, level, experience, used * self.ticket_experience())
            db.execute("UPDATE item SET num = num - ? WHERE user_id = ? AND item_id = ?", (used, user_id, ticket[0]))
            progress.set_member(db, user_id, member_id, grown.level, grown.experience)
            record = self._record(member_id, grown.level, grown.experience, breaks)
        record["experienceNext"] = grown.experience_next
        return {"useMemberLevelUpTicket": {
            "isLevelUp": grown.level_ups > 0, "member": [record],
            "userItem": {"itemId": ticket[0], "itemCategory": LEVEL_TICKET, "itemNum": ticket[1] - used}}}

    def change_members(self, container, request):
        user_id = self._api.user(container, request)
        listed = (payload_of(container) or {}).get("teamList")
        if not isinstance(listed, list) or not listed:
            raise RequestError(REQUEST_VALIDATION_ERROR, "teamList", "teamList must list the teams changed")
        teams = [{"team": int_field(entry, "teamNo"),
                  "members": [int_field(entry, name) for name in ("centerId", "support1Id", "support2Id")]}
                 for entry in listed]
        self._players.set_teams(user_id, teams)
        return {"result": True}

    def set_cards(self, container, request):
        user_id = self._api.user(container, request)
        listed = (payload_of(container) or {}).get("deckList")
        if not isinstance(listed, list) or not listed:
            raise RequestError(REQUEST_VALIDATION_ERROR, "deckList", "deckList must list the slots changed")
        self._players.set_card_deck(user_id, [_placement(entry) for entry in listed])
        return {"result": True}

    def mark_new(self, command):
        self._players.mark_new(int(command["userId"]), [int(member) for member in command.get("memberIds", [])])
        return {}

    def script_name_results(self, command):
        results = command.get("results")
        if not isinstance(results, list) or not all(isinstance(result, str) for result in results):
            raise ValueError("results must list the verdicts as texts: %r" % results)
        with self._lock:
            self._name_results = list(results)
        return {}

    def _scripted_name_result(self):
        with self._lock:
            return self._name_results.pop(0) if self._name_results else None

    def change_name(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        team = int_field(payload, "teamNo")
        name = payload.get("teamName")
        verdict = self._scripted_name_result()
        if verdict is None:
            units = len(name.encode("utf-16-le")) // 2 if isinstance(name, str) else 0
            verdict = "Success" if 0 < units <= TEAM_NAME_LIMIT else "ErrorChange"
        if verdict == "Success":
            self._players.set_team_name(user_id, team, name)
        return {"changeTeamName": verdict}

    def clear_new_mark(self, container, request):
        user_id = self._api.user(container, request)
        self._players.clear_new(user_id, int_field(payload_of(container), "memberId"))
        return {"result": True}

    def get_helper(self, container, request):
        member = self._players.helper(self._api.user(container, request))
        return {"getHelperMember": {"supportMasterId": member, "supportDataId": member}}

    def set_helper(self, container, request):
        user_id = self._api.user(container, request)
        self._players.set_helper(user_id, int_field(payload_of(container), "memberId"))
        return {"setHelperMember": True}


def _owned(db, user_id, member_id):
    """Refuses a member the account does not own with NOT_OWNED."""
    if not db.execute("SELECT 1 FROM member WHERE user_id = ? AND member_id = ?", (user_id, member_id)).fetchone():
        raise RequestError(NOT_OWNED, "memberId", "the account owns no member %d" % member_id)


def _placement(entry):
    """A deckList entry as the player data keeps it: its place, and its card or None for a take-off."""
    position = int_field(entry, "positionId")
    slot = int_field(entry, "slotId")
    if position not in POSITIONS or slot not in CARD_SLOTS:
        raise RequestError(REQUEST_VALIDATION_ERROR, "deckList",
                           "position %d slot %d is no place of a team" % (position, slot))
    take_off = entry.get("takeOffFlag", False)
    if not isinstance(take_off, bool):
        raise RequestError(REQUEST_VALIDATION_ERROR, "takeOffFlag", "takeOffFlag must be true or false")
    return {"team": int_field(entry, "teamNo"), "position": position, "slot": slot,
            "card": None if take_off else int_field(entry, "userCardId")}


def register(router, commands, context):
    teams = Teams(context.player_api)
    serve_paths(context, (("/api/team_formation/get_scene_team_formation", teams.formation),
                          ("/api/team_formation/change_user_member", teams.change_members),
                          ("/api/team_formation/set_member_card", teams.set_cards),
                          ("/api/team_formation/change_team_name", teams.change_name),
                          ("/api/team_formation/get_helper_member", teams.get_helper),
                          ("/api/team_formation/set_helper_member", teams.set_helper),
                          ("/api/team_formation/update_new_member_flag_clear", teams.clear_new_mark),
                          ("/api/team_formation/limit_break_member_level", teams.break_limit),
                          ("/api/team_formation/use_member_levelup_ticket", teams.level_up),
                          ("/api/team_formation/update_center_skill", teams.raise_center_skill),
                          ("/api/profile/select_member_profile", teams.member_profile)))
    commands["teams_mark_new"] = teams.mark_new
    commands["teams_name_results"] = teams.script_name_results
