"""The daily missions: each day (a UTC day, as the game server's day is not told) every daily mission the
master tables run asks for a total of one play value over the day's plays (its type names the value, in
the order of the sample game's daily targets); every play of any mode counts toward them, up to their
target. A mission reached gives its reward once the player collects it, into the present box, doubled
(or as the campaigns say, each running one on its reward row multiplying it in turn).
A stored record whose mission no running master row names any more is left out, logged.

Paths:
  /api/daily_mission/get_user_daily_mission_data_list
      -> {"getUserDailyMissionDataList": [{"userDailyMissionDataId", "dailyMissionMstId", "receivedFlag",
          "progress", "isEnabled"}]}: today's missions in id order
  /api/daily_mission/receive_reward_data   payload {"userDailyMissionDataId"}
      -> {"receiveRewardData": {"isReceive": true, "rewardId"}}; a mission not of this account's today or
      not reached is refused with REQUEST_VALIDATION_ERROR (12), one collected before with
      REQUEST_ALREADY_DONE (160001), changing nothing

The first and the per-visit basic data list the same records (homedata.py)."""

import logging
import time

import present_box
import progress
from players import REQUEST_ALREADY_DONE, REQUEST_VALIDATION_ERROR, RequestError, int_field, payload_of, serve_paths
from rules import master_rows
from rules.mission_goal import MissionGoal

DAY_SECONDS = 86400
LOG = logging.getLogger(__name__)


class DailyMissions:
    def __init__(self, api, master, clock=time.time):
        self._api = api
        self._players = api.players
        self._master = master
        self._clock = clock

    def _running(self, now):
        return [row for row in self._master.rows("DailyMissionMst") if row["startTime"] <= now <= row["endTime"]]

    def _goal(self, row):
        return MissionGoal(self._master.daily_kinds[row["type"]], row["targetNum"])

    def today(self, db, user_id):
        """Today's records of the account, made at their first reading."""
        now = int(self._clock())
        day = now // DAY_SECONDS
        for row in self._running(now):
            db.execute("INSERT OR IGNORE INTO daily_mission (user_id, day, mission_id, progress, received) "
                       "VALUES (?, ?, ?, 0, 0)", (user_id, day, row["dailyMissionMstId"]))
        targets = {row["dailyMissionMstId"]: row["targetNum"] for row in self._running(now)}
        records = []
        for daily_id, mission, done, received in db.execute(
                "SELECT daily_id, mission_id, progress, received FROM daily_mission WHERE user_id = ? AND "
                "day = ? ORDER BY mission_id", (user_id, day)):
            if mission not in targets:
                # The master tables changed under the stored day: a mission no running row names is left out.
                LOG.info("daily mission %d of user %d names no running master row; left out", mission, user_id)
                continue
            records.append({"userDailyMissionDataId": daily_id, "dailyMissionMstId": mission,
                            "receivedFlag": received, "progress": done, "isEnabled": int(done >= targets[mission])})
        return records

    def count_play(self, db, user_id, request):
        """The play's values added to today's missions, each up to its target. Answers the end answer's
        part of them: "isUpdateDaily", true when the play moved one of them, and "daily", today's missions
        after the play as GameResultRes.Daily records, whose "dailyStar" is the star total the day's
        targets are made for."""
        day = int(self._clock()) // DAY_SECONDS
        before = {record["dailyMissionMstId"]: record["progress"] for record in self.today(db, user_id)}
        for row in self._running(int(self._clock())):
            goal = self._goal(row)
            db.execute("UPDATE daily_mission SET progress = MIN(?, progress + ?) WHERE user_id = ? AND day = ? AND "
                       "mission_id = ?", (goal.need, goal.reached_by(request), user_id, day, row["dailyMissionMstId"]))
        goals = {row["dailyMissionMstId"]: self._goal(row) for row in self._running(int(self._clock()))}
        after = self.today(db, user_id)
        stars = progress.stars(db, user_id)
        return {"isUpdateDaily": any(r["progress"] != before.get(r["dailyMissionMstId"]) for r in after),
                "daily": [{"isClear": bool(r["isEnabled"]), "missionId": r["dailyMissionMstId"], "dailyStar": stars,
                           "actionData": goals[r["dailyMissionMstId"]].action_data(r["progress"])} for r in after]}

    def _reward_lines(self, reward_id, now):
        lines = []
        for row in self._master.rows("DailyMissionRewardMst"):
            if row["rewardId"] != reward_id:
                continue
            rate = 1
            for campaign in self._master.rows("DailyMissionCampaignMst"):
                if (campaign["dailyMissionRewardMstId"] == row["dailyMissionRewardMstId"]
                        and campaign["startTime"] <= now <= campaign["endTime"]):
                    rate *= campaign["value"]
            lines.append({"itemMstId": row["itemMstId"], "memberMstId": 0, "cardMstId": 0,
                          "num": row["rewardNum"] * rate})
        return lines

    def mission_list(self, container, request):
        user_id = self._api.user(container, request)
        with self._players.transaction(user_id) as db:
            return {"getUserDailyMissionDataList": self.today(db, user_id)}

    def receive(self, container, request):
        user_id = self._api.user(container, request)
        daily_id = int_field(payload_of(container), "userDailyMissionDataId")
        now = int(self._clock())
        with self._players.transaction(user_id) as db:
            record = next((r for r in self.today(db, user_id) if r["userDailyMissionDataId"] == daily_id), None)
            if record is None or not record["isEnabled"]:
                raise RequestError(REQUEST_VALIDATION_ERROR, "userDailyMissionDataId",
                                   "daily mission %d is none of today's reached" % daily_id)
            if record["receivedFlag"]:
                raise RequestError(REQUEST_ALREADY_DONE, "userDailyMissionDataId",
                                   "daily mission %d was collected" % daily_id)
            reward_id = next(row["rewardId"] for row in self._master.rows("DailyMissionMst")
                             if row["dailyMissionMstId"] == record["dailyMissionMstId"])
            present_box.send(db, user_id, self._reward_lines(reward_id, now), self._master.categories,
                             "Daily mission reward", now)
            db.execute("UPDATE daily_mission SET received = 1 WHERE daily_id = ?", (daily_id,))
        return {"receiveRewardData": {"isReceive": True, "rewardId": reward_id}}


def register(router, commands, context):
    daily = DailyMissions(context.player_api, master_rows.sample())
    serve_paths(context, (("/api/daily_mission/get_user_daily_mission_data_list", daily.mission_list),
                          ("/api/daily_mission/receive_reward_data", daily.receive)))
