"""The master rows of the time-limited content: the event runs (macaron, tower, bonus) with their
boosts, missions, treasures and rewards, the mini events, and the weekly score-attack cycles."""

from .masterbase import DAY, compact, item_id

# The event kinds as the client reads them (the bonus kind is 4; 3 is none of them).
MACARON, TOWER, BONUS = 1, 2, 4
TOWER_NORMAL_FIRST, TOWER_HARD_FIRST = 1, 151
TOWER_HARD_AREA = 100


def _events(game, kind=None):
    return [e for e in game["events"] if kind is None or e["type"] == kind]


def cycles(game, clock):
    rows = []
    for e in _events(game):
        start, end = clock.window(e)
        random = compact({"stageGroupIds": e["randomGroups"]}) if "randomGroups" in e else ""
        rows.append({"eventCycleMstId": e["eventId"], "eventId": e["eventId"], "stageMstId": e["stage"],
                     "eventType": e["type"],
                     "gachaTicketId": item_id(game, e["ticket"], "EventCycleMst") if e["ticket"] else 0,
                     "bannerAssetBundleId": 0, "komaName": e["koma"], "eventName": e["name"],
                     "randomStageData": random, "eventOpenStartTime": start - DAY, "eventOpenEndTime": end + DAY,
                     "eventStartTime": start, "eventEndTime": end})
    return rows


def effects(game, clock):
    rows = []
    for e in _events(game):
        start, end = clock.window(e)
        boosts = [{"memberId": b["member"], "skillLv": 1, "effect": b["effect"], "icon": 1, "isPickup": i == 0}
                  for i, b in enumerate(e["boosts"])]
        rows.append({"eventEffectMstId": len(rows) + 1, "eventId": e["eventId"], "areaId": 0,
                     "eventEffect": compact(boosts), "eventEffectStartTime": start, "eventEffectEndTime": end})
    return rows


def macaron_missions(game, clock):
    rows = []
    for e in _events(game, MACARON) + _events(game, BONUS):
        start, end = clock.window(e)
        for mission in range(1, e["missions"] + 1):
            rows.append({"eventMissionMacaronMstId": len(rows) + 1, "eventId": e["eventId"], "missionId": mission,
                         "comment": "マカロンを%d個集める" % (10 * mission), "periodCount": 1,
                         "actionTarget": compact({"macaron": 10 * mission}), "rewardMstId": 7,
                         "releaseStartTime": start, "releaseEndTime": end})
    return rows


def tower_missions(game, clock):
    """Normal missions 1 to 150 and hard ones from 151, spread over the tower's areas."""
    rows = []
    for e in _events(game, TOWER):
        start, end = clock.window(e)
        numbers = list(range(TOWER_NORMAL_FIRST, TOWER_NORMAL_FIRST + e["normal"]))
        numbers += list(range(TOWER_HARD_FIRST, TOWER_HARD_FIRST + e["hard"]))
        per_area = -(-e["normal"] // e["towerAreas"])
        per_hard_area = max(-(-e["hard"] // e["towerAreas"]), 1)
        for mission in numbers:
            hard = mission >= TOWER_HARD_FIRST
            # Hard area N, the hard copy of area N, is numbered N + 100.
            area = (TOWER_HARD_AREA + min((mission - TOWER_HARD_FIRST) // per_hard_area + 1, e["towerAreas"]) if hard
                    else min((mission - 1) // per_area + 1, e["towerAreas"]))
            rows.append({"towerMissionMstId": len(rows) + 1, "eventId": e["eventId"], "areaId": area,
                         "missionId": mission, "comment": "タワー%d" % mission, "periodCount": 1,
                         "limitationType": "", "actionTarget1": compact({"value": {"score": 1000 * mission}}), "rewardId1": 7,
                         "actionTarget2": compact({"value": {"combo": 20 + mission % 50}}), "rewardId2": 2,
                         "actionTarget3": "", "rewardId3": 0, "isTreasure": mission % 10 == 0,
                         "releaseStartTime": start, "releaseEndTime": end})
    return rows


def tower_treasures(game, clock):
    return [{"eventMissionTowerTreasureMstId": row["towerMissionMstId"], "eventId": row["eventId"],
             "missionId": row["missionId"], "treasureId": item_id(game, "マカロン", "EventMissionTowerTreasureMst"),
             "dropRate": 500, "dropNumLimit": 1, "onScreenNumLimit": 1}
            for row in tower_missions(game, clock) if row["isTreasure"]]


def ranking_rewards(game, clock):
    return [{"eventRankingRewardMstId": i, "eventId": e["eventId"], "aggregatedType": 1, "rewardId": reward,
             "startRank": first, "endRank": last}
            for i, (e, (first, last, reward)) in enumerate(
                ((e, band) for e in _events(game) for band in e["ranking"]), 1)]


def area_rewards(game, clock):
    return [{"areaCompleteRewardMstId": i, "eventId": e["eventId"], "areaId": 1, "rewardId": 5,
             "contents": "%sエリアクリア" % e["name"]} for i, e in enumerate(_events(game), 1)]


def tower_points(game, clock):
    rows = []
    for e in _events(game, TOWER):
        start, end = clock.window(e)
        # A threshold may be shown from a later day of the run than its first: locked until then.
        for points, reward, *shown_from in e["points"]:
            shown = clock.day(shown_from[0]) if shown_from else start
            rows.append({"towerRewardMstId": len(rows) + 1, "eventId": e["eventId"], "countStart": points,
                         "rewardId": reward, "startTime": shown, "endTime": end})
    return rows


def mini_events(game, clock):
    rows = []
    for m in game["miniEvents"]:
        start, end = clock.window(m)
        rows.append({"miniEventScheduleMstId": m["eventId"], "eventId": m["eventId"], "eventType": m["type"],
                     "eventTitle": m["title"], "eventMessage": m["title"] + "開催中", "targetArea": m["area"],
                     "beforeStartTime": start - DAY, "eventStartTime": start, "eventEndTime": end,
                     "afterEndTime": end + DAY})
    return rows


def mini_event_scores(game, clock):
    return [{"miniEventTotalScoreMstId": i, "eventId": m["eventId"], "arrivalTotalScore": score, "rewardId": reward}
            for i, (m, (score, reward)) in enumerate(((m, s) for m in game["miniEvents"] for s in m["scores"]), 1)]


def _weeks(game, clock):
    """The score-attack weeks, each from the Monday of its week: (start, end) in seconds."""
    monday = clock.day(0) - clock.weekday() * DAY
    return [(monday + 7 * DAY * w, monday + 7 * DAY * (w + 1) - 1) for w in game["scoreAttack"]["weeks"]]


def score_attack_cycles(game, clock):
    s = game["scoreAttack"]
    return [{"scoreAttackCycleMstId": i, "stageId": s["stage"], "contents": "今週のスコアアタック",
             "limitationType": "", "startTime": start, "endTime": end}
            for i, (start, end) in enumerate(_weeks(game, clock), 1)]


def weekly_rewards(game, clock):
    rows = []
    for start, end in _weeks(game, clock):
        for score, reward in game["scoreAttack"]["weekly"]:
            rows.append({"weeklyTotalScoreRewardMstId": len(rows) + 1, "totalScore": score, "rewardMstId": reward,
                         "periodType": 1, "startTime": start, "endTime": end})
    return rows


def high_score_rewards(game, clock):
    return [{"highScoreRewardMstId": i, "score": score, "rewardId": reward, "startTime": clock.day(-365),
             "endTime": clock.day(365), "hasStoped": 0}
            for i, (score, reward) in enumerate(game["scoreAttack"]["highScore"], 1)]


ROWS = {
    "EventCycleMst": cycles, "EventEffectMst": effects, "EventMissionMacaronMst": macaron_missions,
    "EventMissionTowerMst": tower_missions, "EventMissionTowerTreasureMst": tower_treasures,
    "EventRankingRewardMst": ranking_rewards, "EventAreaCompleteRewardMst": area_rewards,
    "TowerRewardMst": tower_points, "MiniEventScheduleMst": mini_events,
    "MiniEventTotalScoreMst": mini_event_scores, "ScoreAttackCycleMst": score_attack_cycles,
    "WeeklyTotalScoreRewardMst": weekly_rewards, "HighScoreRewardMst": high_score_rewards,
}
