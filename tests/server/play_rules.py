"""The game's rules applied to a play's end in the player store: what the play earns by mode, written in
the transaction that ends it (players.Players.end_play), and the progress the prepares show. The rules
themselves are those of rules/; the master rows are those the client downloads (rules/master_rows.py).

  every mode     each playing member the account owns gains experience and levels up to its cap; the
                 play's gold goes to the account; the player gains rank points (rules/user_rank.py),
                 and each rank reached with a reward gives it
  mission        the mission played keeps its best progress; its first clear gives its reward item, a
                 star, and the star rewards of the totals passed; the area is complete once all its
                 missions are clear; a play that makes a secret mission's opening action opens it, and a
                 secret play counts toward its secret mission
  score attack   the score adds to the week's total; the weekly tiers passed give their rewards; a score
                 above the week's best is the new best, and the high-score tiers it passes give theirs,
                 which the next login's first basic data also lists once (homedata.py)
  mini event     every play's score adds to the total of each mini event running, whose tiers passed pay
  the events     see event_rules.py

The rewards of the reward master a play earns (the star totals', the tiers') wait in the present box
(present_box.py); the first clear's item and the gold go straight to the account.

A mission the master tables do not hold, or a secret one not opened, is refused with
USER_MISSION_STAGE_NOT_FOUND (52003)."""

import time

import present_box
import progress
from players import ITEM_LACK, RequestError
from rules import member_growth, thresholds, user_rank
from rules.mission_goal import MissionGoal

USER_MISSION_STAGE_NOT_FOUND = 52003
BOOST_CATEGORY = 3
STAGE_MASTER_NOT_EXIST = 52005


class PlayRules:
    def __init__(self, master, clock=time.time):
        self._master = master
        self._clock = clock
        self._table = member_growth.LevelTable.of(master.rows("MemberExperienceMst"))

    def check_stage(self, stage_id):
        if stage_id not in self._master.stage_ids:
            raise RequestError(STAGE_MASTER_NOT_EXIST, "stageId", "no stage %d is held" % stage_id)

    def boost_prices(self, gold_items, jewel_items):
        """(gold, jewels) the boost items bought cost; an item that is no boost is refused with ITEM_LACK."""
        def price(item, currency):
            row = self._master.items.get(item)
            if row is None or row["itemCategory"] != BOOST_CATEGORY:
                raise RequestError(ITEM_LACK, "itemList", "item %d is no boost item" % item)
            return row[currency]
        return (sum(price(item, "gold") for item in gold_items), sum(price(item, "jewel") for item in jewel_items))

    def send_rewards(self, db, user_id, reward_ids, comment):
        """The rewards' lines put in the present box, with the comment that says why."""
        for reward in reward_ids:
            present_box.send(db, user_id, self._master.reward_lines(reward), self._master.categories, comment,
                             int(self._clock()))

    def _members(self, db, user_id, request):
        owned = {row[0] for row in db.execute("SELECT member_id FROM member WHERE user_id = ?", (user_id,))}
        erased = request["eraseList"]
        grown = []
        for index, member_id in enumerate(request["memberList"]):
            row = self._master.members.get(member_id)
            if row is None or member_id not in owned or any(g["memberId"] == member_id for g in grown):
                continue
            level, experience = progress.member(db, user_id, member_id)
            breaks = progress.limit_breaks(db, user_id, member_id)
            gained = member_growth.play_experience(request["score"], erased[index] if index < len(erased) else 0)
            growth = member_growth.grow(self._table.levels, member_growth.level_cap(self._table.caps, breaks), level,
                                        experience, gained)
            progress.set_member(db, user_id, member_id, growth.level, growth.experience)
            grown.append({"memberId": member_id, "memberLevel": growth.level, "memberLimitBreak": breaks,
                          "experience": growth.experience, "skillActiveLevel": 1, "skillActiveComa": 0,
                          "isNew": False, "scoreLevelUp": row["scoreRise"] * growth.level_ups,
                          "scoreInitial": row["scoreInitial"], "scoreRise": row["scoreRise"],
                          "experienceNext": growth.experience_next})
        return grown

    def common(self, db, user_id, request):
        """What every mode earns: the play's gold, the rank points, and the playing members' experience,
        answered."""
        progress.add_gold(db, user_id, request["gold"])
        before = progress.rank_points(db, user_id)
        after = before + user_rank.play_points(request["score"])
        progress.set_rank_points(db, user_id, after)
        self.send_rewards(db, user_id, [reward for _, reward in thresholds.passed(self._master.rank_tiers(), before,
                                                                                   after)], "Rank reward")
        return self._members(db, user_id, request)

    # mission

    def _area_complete(self, db, user_id, row, stage_type):
        stage_id = row["stageId"]
        area = [mission_id for (kind, stage, mission_id), other in self._master.missions.items()
                if (kind, stage) == (stage_type, stage_id) and other["periodCount"] == row["periodCount"]]
        return all(progress.mission(db, user_id, stage_id, stage_type, mission_id)[1] for mission_id in area)

    def _mission_played(self, db, user_id, kind, stage_id, mission_id, request):
        """The mission's result record, its best progress and its first clear's reward kept."""
        row = self._master.missions.get((kind, stage_id, mission_id))
        if row is None or (kind == progress.SECRET and mission_id not in progress.open_secrets(db, user_id)):
            raise RequestError(USER_MISSION_STAGE_NOT_FOUND, "missionId",
                               "stage %d has no such mission %d open" % (stage_id, mission_id))
        goal = MissionGoal.parse(row["actionTarget"])
        before, was_clear = progress.mission(db, user_id, stage_id, kind, mission_id)
        after = max(before, goal.reached_by(request))
        is_clear = was_clear or after >= goal.need
        first = is_clear and not was_clear
        progress.set_mission(db, user_id, stage_id, kind, mission_id, after, goal.action_data(after), is_clear)
        if first:
            progress.grant(db, user_id, [{"itemMstId": row["itemMstId"], "memberMstId": 0, "cardMstId": 0,
                                          "num": row["itemNum"]}], self._master.categories)
        return row, {"missionNeed": goal.need, "missionProgress": after, "missionEffectValue": 0,
                     "userData": goal.action_data(after), "isClear": is_clear, "isFirstClear": first,
                     "isAreaComplete": first and self._area_complete(db, user_id, row, kind)}

    def _secrets_opened(self, db, user_id, stage_id, request):
        """The secret missions of the stage whose opening action the play made, opened now."""
        opened = []
        held = progress.open_secrets(db, user_id)
        for (kind, stage, secret_id), row in sorted(self._master.missions.items()):
            if kind != progress.SECRET or stage != stage_id or secret_id in held:
                continue
            action = MissionGoal.parse(row["releaseSecretAction"])
            if action.reached_by(request) >= action.need:
                progress.open_secret(db, user_id, secret_id)
                opened.append({"stageId": stage_id, "missionId": row["missionId"]})
        return opened

    def secret_missions(self, db, user_id, stage_id):
        """The stage's secret missions the account opened, as the mission prepare lists them."""
        played = {(m["stageId"], m["missionId"]): m for m in progress.missions(db, user_id)
                  if m["stageType"] == progress.SECRET}
        listed = []
        for secret_id in sorted(progress.open_secrets(db, user_id)):
            row = self._master.missions.get((progress.SECRET, stage_id, secret_id))
            if row is None:
                continue
            state = played.get((stage_id, secret_id))
            listed.append({"stageId": stage_id, "missionId": row["missionId"],
                           "actionData": state["actionData"] if state else "", "isFirstPlay": int(state is None),
                           "isClear": int(bool(state and state["isClear"])), "isOpen": 1})
        return listed

    def settle_mission(self, db, user_id, play, request):
        """A secret play (a secretId) counts toward its secret mission, another toward the stage mission it
        names, if any; either may open the stage's secret missions."""
        stage_id = play["stageId"]
        stars_before = progress.stars(db, user_id)
        stage, reward_items = None, []
        kind, mission_id = ((progress.SECRET, request["secretId"]) if request["secretId"]
                            else (play["stageType"], request["missionId"]))
        if mission_id:
            row, stage = self._mission_played(db, user_id, kind, stage_id, mission_id, request)
            if stage["isFirstClear"]:
                reward_items.append(row["itemMstId"])
        opened = self._secrets_opened(db, user_id, stage_id, request)
        stars = progress.stars(db, user_id)
        star_rewards = [reward for _, reward in thresholds.passed(self._master.star_tiers(), stars_before, stars)]
        self.send_rewards(db, user_id, star_rewards, "Star total reward")
        return {"member": self.common(db, user_id, request), "rankPoint": user_rank.play_points(request["score"]),
                "stage": stage, "star": stars,
                "rewardItem": reward_items, "starUpRewardItem": star_rewards, "openSecretMission": opened}

    # mini event

    def settle_mini_event(self, db, user_id, score):
        """Every play's score adds to the total of each mini event running; its tiers passed pay."""
        told = []
        for event_id in self._master.mini_events(int(self._clock())):
            state = progress.event_state(db, user_id, event_id)
            before = state["points"]
            state["points"] += score
            state["plays"] += 1
            progress.set_event_state(db, user_id, event_id, state)
            rewards = [reward for _, reward in thresholds.passed(self._master.mini_event_tiers(event_id), before,
                                                                  state["points"])]
            self.send_rewards(db, user_id, rewards, "Mini event reward")
            told.append({"eventId": event_id, "playScore": score, "beforeScore": before,
                         "afterScore": state["points"], "rewardIdList": rewards})
        return told

    # score attack

    def weekly_total(self, db, user_id):
        return progress.weekly_total(db, user_id, self._master.week_start(int(self._clock())))

    def settle_score_attack(self, db, user_id, play, request):
        now = int(self._clock())
        week = self._master.week_start(now)
        before = progress.weekly_total(db, user_id, week)
        progress.add_weekly(db, user_id, week, request["score"])
        after = before + request["score"]
        tiers = thresholds.passed(self._master.weekly_tiers(now), before, after)
        self.send_rewards(db, user_id, [reward for _, reward in tiers], "Weekly total score reward")
        self._settle_week_best(db, user_id, week, request["score"], now)
        return {"member": self.common(db, user_id, request), "totalScore": after,
                "scoreReward": [{"totalScore": total, "rewardMstId": reward} for total, reward in tiers]}

    def _settle_week_best(self, db, user_id, week, score, now):
        best = progress.weekly_best(db, user_id, week)
        if score <= best:
            return
        progress.set_weekly_best(db, user_id, week, score)
        for target, reward in thresholds.passed(self._master.high_score_tiers(now), best, score):
            self.send_rewards(db, user_id, [reward], "Weekly high score reward")
            progress.add_high_score_unseen(db, user_id, target, self._master.reward_lines(reward))
