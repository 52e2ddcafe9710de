"""The master rows the client downloads, made by the content builder's own rules from content/master, so
that the server judges a play by the same missions, levels and rewards the client shows."""

import datetime
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from contentbuild import mastercards, masterevents, masteritems, mastermembers, masterstages  # noqa: E402
from contentbuild.masterbase import Clock  # noqa: E402

CONTENT_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content")
SECRET, NORMAL, EXTRA = 0, 1, 2  # the missions' kinds: a secret one, and those of the stage types
BONUS_CYCLE = 4  # the event type of the macaron event's bonus cycles


class MasterRows:
    def __init__(self, content_root=CONTENT_ROOT, reference=None):
        with open(os.path.join(content_root, "master", "game.json"), encoding="utf-8") as source:
            game = json.load(source)
        clock = Clock(reference or datetime.datetime.now(datetime.timezone.utc).date())
        makers = {**masterstages.ROWS, **mastermembers.ROWS, **masterevents.ROWS, **masteritems.ROWS,
                  **mastercards.ROWS}
        self._rows = {table: make(game, clock) for table, make in makers.items()}
        self.stage_ids = {row["stageMstId"] for row in self._rows["StageMst"] if not row["hasStoped"]}
        self.missions = {(NORMAL, row["stageId"], row["missionId"]): row for row in self._rows["MissionStageMst"]}
        self.missions.update({(EXTRA, row["stageId"], row["missionId"]): row for row in self._rows["MissionExtraMst"]})
        self.missions.update({(SECRET, row["stageId"], row["missionSecretMstId"]): row
                              for row in self._rows["MissionSecretMst"]})
        self.members = {row["memberMstId"]: row for row in self._rows["MemberMst"]}
        self.items = {row["itemMstId"]: row for row in self._rows["ItemMst"]}
        self.cards = {row["cardMstId"]: row for row in self._rows["CardMst"]}
        self.card_growth = {row["level"]: row["scoreGrowthRate"] for row in self._rows["CardExperienceMst"]}
        self.categories = {item: row["itemCategory"] for item, row in self.items.items()}
        self.tower_missions = {(row["eventId"], row["missionId"]): row for row in self._rows["EventMissionTowerMst"]}
        # The value each daily mission's type asks for, in the order of the sample game's daily targets.
        self.daily_kinds = dict(enumerate(game["dailyMissions"]["targets"], 1))
        self.macaron_missions = {(row["eventId"], row["missionId"]): row
                                 for row in self._rows["EventMissionMacaronMst"]}

    def rows(self, table):
        return self._rows[table]

    def reward_lines(self, reward_id):
        return [row for row in self._rows["RewardMst"] if row["rewardId"] == reward_id]

    def weekly_tiers(self, now):
        """(total score, reward id) of the score-attack week holding now, lowest first."""
        return sorted((row["totalScore"], row["rewardMstId"]) for row in self._rows["WeeklyTotalScoreRewardMst"]
                      if row["startTime"] <= now <= row["endTime"])

    def high_score_tiers(self, now):
        """(score, reward id) of the score attack's high-score rewards in force at now, lowest first."""
        return sorted((row["score"], row["rewardId"]) for row in self._rows["HighScoreRewardMst"]
                      if row["startTime"] <= now <= row["endTime"] and not row["hasStoped"])

    def week_start(self, now):
        """The start of the score-attack week holding now, 0 outside every week."""
        return next((row["startTime"] for row in self._rows["ScoreAttackCycleMst"]
                     if row["startTime"] <= now <= row["endTime"]), 0)

    def mini_events(self, now):
        """The ids of the mini events running at now, lowest first."""
        return sorted({row["eventId"] for row in self._rows["MiniEventScheduleMst"]
                       if row["eventStartTime"] <= now <= row["eventEndTime"]})

    def mini_event_tiers(self, event_id):
        """(total score, reward id) of the mini event, lowest first."""
        return sorted((row["arrivalTotalScore"], row["rewardId"]) for row in self._rows["MiniEventTotalScoreMst"]
                      if row["eventId"] == event_id)

    def event_boosts(self, event_id, now):
        """{member id: effect in percent} of the event's boosts at now."""
        for row in self._rows["EventEffectMst"]:
            if row["eventId"] == event_id and row["eventEffectStartTime"] <= now <= row["eventEffectEndTime"]:
                return {boost["memberId"]: boost["effect"] for boost in json.loads(row["eventEffect"])}
        return {}

    def rank_table(self):
        """(rank, experience it takes) of the player's ranks, lowest first."""
        return sorted((row["rank"], row["experience"]) for row in self._rows["UserRankExperienceMst"])

    def rank_limit_breaks(self):
        """{rank: the most level-cap breaks a member may have at that rank}."""
        return {row["rank"]: row["limitBreakId"] for row in self._rows["UserRankExperienceMst"]}

    def rank_tiers(self):
        """(experience, reward id) of the ranks that give a reward, lowest first."""
        return sorted((row["experience"], row["rewardId"]) for row in self._rows["UserRankExperienceMst"]
                      if row["rewardId"])

    def bonus_event(self, now):
        """The event id of the macaron event's bonus cycle running at now, 0 when none runs."""
        return next((row["eventId"] for row in self._rows["EventCycleMst"]
                     if row["eventType"] == BONUS_CYCLE and row["eventStartTime"] <= now <= row["eventEndTime"]), 0)

    def area_reward(self, event_id, area_id):
        """The reward id of the event area's completion, 0 when it has none."""
        return next((row["rewardId"] for row in self._rows["EventAreaCompleteRewardMst"]
                     if row["eventId"] == event_id and row["areaId"] == area_id), 0)

    def star_tiers(self):
        return sorted((row["countStart"], row["rewardId"]) for row in self._rows["StarRewardMst"])

    def tower_point_tiers(self, event_id):
        return sorted((row["countStart"], row["rewardId"]) for row in self._rows["TowerRewardMst"]
                      if row["eventId"] == event_id)


_SAMPLE = []


def sample():
    """The rows of the sample game around today, made once."""
    if not _SAMPLE:
        _SAMPLE.append(MasterRows())
    return _SAMPLE[0]
