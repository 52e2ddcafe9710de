"""The event plays' rules applied to their ends in the player store, beside what every play earns
(play_rules.py):

  tower event    the mission's steps are cleared in order, each giving its reward; the play that clears
                 the last step of an area's missions completes the area, which gives the area's
                 reward; an area numbered past HARD_AREA is the hard copy of the area that many
                 below; the score adds to the event's points, raised by the boosted members, whose
                 tiers passed give theirs
  macaron event  the macarons, raised by the boosted members and doubled while a chance time runs, move
                 the current mission; every mission reached gives its reward; every third play earns a
                 chance time, which the player starts when it likes; a play naming the bonus cycle's
                 event plays the bonus stage open (rules/bonus_stage.py), which its macarons clear,
                 giving the bonus cycle's area reward, and leave the missions as they were; the last
                 mission of every group of five is extra and gives its reward a second time

The rewards of steps, points and missions wait in the present box (present_box.py).

A chance time started while one runs or with none left is refused with REQUEST_VALIDATION_ERROR (12).
An end naming an event other than the one held is refused with EVENT_NOT_HOLDING_PUZZLE_RESULT (52007), a
tower mission the master tables do not hold with USER_MISSION_STAGE_NOT_FOUND (52003)."""

import time

import event_rankings
import progress
from play_rules import USER_MISSION_STAGE_NOT_FOUND
from players import REQUEST_VALIDATION_ERROR, RequestError
from rules import bonus_stage, event_bonus, macaron_count, master_rows, thresholds, tower_steps
from rules.chance_time import ChanceTime, multiplied
from rules.mission_goal import MissionGoal

EVENT_NOT_HOLDING_PUZZLE_RESULT = 52007
HARD_AREA = 100
NO_CHANCE_LEFT = REQUEST_VALIDATION_ERROR
EXTRA_EVERY = 5


class EventRules:
    def __init__(self, play_rules, master, helper_member, clock=time.time):
        """helper_member: the member every play borrows."""
        self._plays = play_rules
        self._master = master
        self._helper_member = helper_member
        self._clock = clock

    def _bonuses(self, db, user_id, event_id, request):
        """The event effect of the playing team's three members and the helper, in that order."""
        team = [row[0] for row in db.execute("SELECT member_id FROM team_slot WHERE user_id = ? AND team = ? "
                                             "ORDER BY slot", (user_id, request["teamNo"]))]
        return event_bonus.effects(self._master.event_boosts(event_id, int(self._clock())),
                                   team + [self._helper_member])

    def event_effects(self, event_id):
        """The event's member boosts as the tower prepare lists them."""
        return [{"memberId": member, "skillLv": 1, "effect": effect, "bonusEffect": 0, "bonusAreaId": 0}
                for member, effect in self._master.event_boosts(event_id, int(self._clock())).items()]

    def _event(self, request, event_id, unnamed=False):
        """unnamed: the end may name no event, as the macaron end does once no mission of it is under way."""
        if request["eventId"] != event_id and not (unnamed and request["eventId"] == 0):
            raise RequestError(EVENT_NOT_HOLDING_PUZZLE_RESULT, "eventId", "event %d is not held" % request["eventId"])

    def _area(self, event_id, area):
        """{mission id: its steps} of the event's area."""
        return {mission: len(tower_steps.goals(row)) for (event, mission), row in self._master.tower_missions.items()
                if event == event_id and row["areaId"] == area}

    @staticmethod
    def _area_done(area, missions):
        return all(missions.get(mission, (0, 0))[1] >= steps for mission, steps in area.items())

    def hard_areas(self, db, user_id, event_id):
        """The hard copies of the event's areas with their steps, as the tower prepare lists them."""
        missions = progress.tower_missions(db, user_id, event_id)
        hard = sorted({row["areaId"] for (event, _), row in self._master.tower_missions.items()
                       if event == event_id and row["areaId"] > HARD_AREA})
        listed = []
        for area_id in hard:
            area = self._area(event_id, area_id)
            listed.append({"areaId": area_id - HARD_AREA, "isCompleteHard": self._area_done(area, missions),
                           "stepNumClearHard": sum(min(missions.get(m, (0, 0))[1], steps) for m, steps in area.items()),
                           "stepNumMaxHard": sum(area.values()), "isHard": True})
        return listed

    def _area_reward(self, db, user_id, event_id, area_id):
        """The area's completion reward sent to the present box; its first line, as the result names it."""
        reward = self._master.area_reward(event_id, area_id)
        self._plays.send_rewards(db, user_id, [reward] if reward else [], "Tower area reward")
        lines = self._master.reward_lines(reward) if reward else []
        item = lines[0]["itemMstId"] if lines else 0
        return item, lines[0]["num"] if lines else 0, self._master.items[item]["itemName"] if item else ""

    def tower_missions(self, db, user_id, event_id):
        listed = []
        for mission_id, (done, step) in sorted(progress.tower_missions(db, user_id, event_id).items()):
            steps = len(tower_steps.goals(self._master.tower_missions[(event_id, mission_id)]))
            listed.append({"missionId": mission_id, "actionData": MissionGoal("score", 0).action_data(done),
                           "isClear": step >= steps, "step": step})
        return listed

    def event_points(self, db, user_id, event_id):
        return progress.event_state(db, user_id, event_id)["points"]

    def settle_tower(self, db, user_id, play, request, event_id):
        self._event(request, event_id)
        row = self._master.tower_missions.get((event_id, request["missionId"]))
        if row is None:
            raise RequestError(USER_MISSION_STAGE_NOT_FOUND, "missionId", "the tower has no mission %d"
                               % request["missionId"])
        missions = progress.tower_missions(db, user_id, event_id)
        before, base_step = missions.get(request["missionId"], (0, 0))
        climbed = tower_steps.cleared(row, base_step, request)
        step = climbed[-1][0] if climbed else base_step
        after = max(before, request["score"])
        progress.set_tower_mission(db, user_id, event_id, request["missionId"], after, step)
        self._plays.send_rewards(db, user_id, [reward for _, reward in climbed], "Tower step reward")
        missions[request["missionId"]] = (after, step)
        # Only a play that climbs can finish the area, and then it is the first to.
        completed = bool(climbed) and self._area_done(self._area(event_id, row["areaId"]), missions)
        item, item_num, item_name = (self._area_reward(db, user_id, event_id, row["areaId"]) if completed
                                     else (0, 0, ""))
        state = progress.event_state(db, user_id, event_id)
        points_before = state["points"]
        bonuses = self._bonuses(db, user_id, event_id, request)
        points = event_bonus.raised(request["score"] // 100, bonuses)
        state["points"] += points
        state["plays"] += 1
        progress.set_event_state(db, user_id, event_id, state)
        point_tiers = thresholds.passed(self._master.tower_point_tiers(event_id), points_before, state["points"])
        self._plays.send_rewards(db, user_id, [reward for _, reward in point_tiers], "Tower point reward")
        goals = tower_steps.goals(row)
        following = next((goal for number, goal, _ in goals if number > step), goals[-1][1])
        return {"member": self._plays.common(db, user_id, request), "bonuses": bonuses,
                "totalEventPoint": state["points"], "eventPointEffectValue": points - request["score"] // 100,
                "stage": {
            "missionNeed": following.need, "progressBase": before, "missionProgress": after,
            "missionEffectValue": 0, "isAreaComplete": completed, "isAreaCompleteShow": False,
            "baseStep": base_step, "clearStepList": [number for number, _ in climbed],
            "towerRewardMstId": [r for _, r in point_tiers], "completeItemMstId": item, "completeItemNum": item_num,
            "completeItemName": item_name, "isHard": row["areaId"] > HARD_AREA,
            "totalStarNum": sum(s for _, s in missions.values())}}

    # macaron event

    def _macaron_needs(self, event_id):
        return {mission_id: MissionGoal.parse(row["actionTarget"]).need
                for (event, mission_id), row in self._master.macaron_missions.items() if event == event_id}

    def _macaron_reward(self, event_id, mission_id):
        return self._master.macaron_missions[(event_id, mission_id)]["rewardMstId"]

    def _window(self, event_id):
        """(start, end) of the event's run, (0, 0) for an event the master tables lack."""
        return next(((row["eventStartTime"], row["eventEndTime"]) for row in self._master.rows("EventCycleMst")
                     if row["eventId"] == event_id), (0, 0))

    def macaron_ranking(self, db, user_id, event_id, period_part):
        """The ranking of a period part from the stored accounts' macarons (event_rankings.py)."""
        return event_rankings.macaron_ranking(db, user_id, event_id, period_part, self._window(event_id),
                                              int(self._clock()))

    def _chance(self, db, user_id, event_id):
        state = progress.event_state(db, user_id, event_id)
        return state, ChanceTime.of(state)

    def start_chance_time(self, db, user_id, event_id):
        """Starts one of the chance times the player earned; answers the chance time now."""
        now = int(self._clock())
        state, chance = self._chance(db, user_id, event_id)
        started = chance.started(now)
        if started is None:
            raise RequestError(NO_CHANCE_LEFT, "restNum", "no chance time is left to start, or one runs")
        state["chancesUsed"], state["chanceEnd"] = started.used, started.end
        progress.set_event_state(db, user_id, event_id, state)
        return started.record(now)

    def _bonus_state(self, db, user_id, event_id):
        """(bonus event id, the event's state, bonus stages cleared, whether one is open)."""
        bonus = self._master.bonus_event(int(self._clock()))
        state = progress.event_state(db, user_id, event_id)
        cleared = progress.event_state(db, user_id, bonus)["count"] if bonus else 0
        return bonus, state, cleared, bool(bonus) and bonus_stage.appearing(state["missionId"], cleared)

    def bonus_mission(self, db, user_id, event_id):
        """The bonus stage open or next, as the event's prepare shows it."""
        bonus, _, cleared, open_now = self._bonus_state(db, user_id, event_id)
        return {"eventId": bonus, "eventType": master_rows.BONUS_CYCLE, "missionId": cleared + 1,
                "missionTitle": "ボーナスステージ%d" % (cleared + 1), "rewardId": self._master.area_reward(bonus, 1),
                "appearanceCondition": 0, "isAppearing": open_now, "achievementNum": cleared,
                "missionMax": bonus_stage.MOST, "achievementCondition": bonus_stage.NEED_MACARONS,
                "isFirstPlayed": open_now and progress.event_state(db, user_id, bonus)["plays"] == 0,
                "missionNextTime": 0}

    def _settle_bonus(self, db, user_id, request, event_id, base):
        """A bonus play: its macarons clear the open bonus stage or not; the missions stay as they were."""
        bonus, _, cleared, open_now = self._bonus_state(db, user_id, event_id)
        if not open_now:
            raise RequestError(EVENT_NOT_HOLDING_PUZZLE_RESULT, "eventId", "no bonus stage of %d is open" % bonus)
        bonuses = self._bonuses(db, user_id, event_id, request)
        gained = event_bonus.raised(base, bonuses)
        is_clear = gained >= bonus_stage.NEED_MACARONS
        state = progress.event_state(db, user_id, bonus)
        state["plays"] += 1
        state["count"] += int(is_clear)
        progress.set_event_state(db, user_id, bonus, state)
        reward = self._master.area_reward(bonus, 1)
        if is_clear:
            self._plays.send_rewards(db, user_id, [reward] if reward else [], "Bonus stage reward")
        return {"member": self._plays.common(db, user_id, request), "bonuses": bonuses,
                "macaron": {"memberBonus": sum(bonuses), "baseMacaron": base, "resultMacaron": gained,
                            "chanceTimeRate": 0, "isExtraPeriod": False},
                "eventResult": [], "bonusResult": [{"missionId": cleared + 1, "macaron": {"before": 0, "after": gained},
                                                    "isClear": is_clear, "rewardId": reward}]}

    def macaron_prepare(self, db, user_id, event_id):
        """The current mission, the missions' rewards and the chance time, as the event's prepare shows them."""
        state = progress.event_state(db, user_id, event_id)
        rewards = [{"missionId": mission_id, "rewardMstId": self._macaron_reward(event_id, mission_id),
                    "isClear": mission_id < state["missionId"]}
                   for mission_id in sorted(self._macaron_needs(event_id))]
        extras = [reward for reward in rewards if reward["missionId"] % EXTRA_EVERY == 0]
        return {"userMission": {"missionId": state["missionId"],
                                "actionData": MissionGoal("macaron", 0).action_data(state["count"]),
                                "isClear": False, "missionNextTime": 0},
                "rewardList": {"normalReward": rewards, "extraReward": extras},
                "rankingData": {"totalScore": state["points"], "rank": 1},
                "chanceTimeData": self._chance(db, user_id, event_id)[1].record(int(self._clock())),
                "bonusMission": self.bonus_mission(db, user_id, event_id)}

    def settle_macaron(self, db, user_id, play, request, event_id, base):
        bonus = self._master.bonus_event(int(self._clock()))
        if bonus and request["eventId"] == bonus:
            return self._settle_bonus(db, user_id, request, event_id, base)
        self._event(request, event_id, unnamed=True)
        now = int(self._clock())
        state, chance = self._chance(db, user_id, event_id)
        bonuses = self._bonuses(db, user_id, event_id, request)
        gained = multiplied(event_bonus.raised(base, bonuses), chance.rate(now))
        touched, state["missionId"], state["count"] = macaron_count.advance(
            self._macaron_needs(event_id), state["missionId"], state["count"], gained)
        state["points"] += gained
        state["plays"] += 1
        progress.set_event_state(db, user_id, event_id, state)
        part = event_rankings.period_part(*self._window(event_id), now)
        event_rankings.add_period_points(db, user_id, event_id, part, gained)
        cleared = [mission_id for mission_id, _, _, is_clear in touched if is_clear]
        self._plays.send_rewards(db, user_id, [self._macaron_reward(event_id, m) for m in cleared],
                                 "Macaron mission reward")
        self._plays.send_rewards(db, user_id, [self._macaron_reward(event_id, m) for m in cleared
                                               if m % EXTRA_EVERY == 0], "Macaron extra reward")
        return {"member": self._plays.common(db, user_id, request), "bonuses": bonuses,
                "macaron": {"memberBonus": sum(bonuses), "baseMacaron": base, "resultMacaron": gained,
                            "chanceTimeRate": chance.rate(now) if chance.running(now) else 0, "isExtraPeriod": False},
                "eventResult": [{"missionId": m, "macaron": {"before": b, "after": a}, "isClear": c}
                                for m, b, a, c in touched], "bonusResult": []}
