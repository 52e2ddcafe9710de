"""The master rows of stages and seasons, the stage, extra and secret missions in areas of 20, the
treasures, the area and star rewards, and the daily missions."""

from .masterbase import compact, item_id

AREA_SIZE = 20
NO_LIMITATION = ""


def stages(game, clock):
    return [{"stageMstId": s["id"], "stageName": s["name"], "stageNameExt": "", "discription": s["name"],
             "stageGroupId": s["group"], "useHeart": 1, "eventId": 0, "startTime": clock.text(-365),
             "endTime": clock.text(365), "hasStoped": 1 if s.get("withdrawn") else 0}
            for s in game["stages"]["list"]]


def seasons(game, clock):
    rows = []
    for season in game["stages"]["seasons"]:
        start, end = clock.window(season)
        for stage in season["stages"]:
            rows.append({"primaryKey": len(rows) + 1, "stageMstId": stage, "seasonStartTime": start,
                         "seasonEndTime": end})
    return rows


def _limitation(mission):
    """Every fifth mission asks for a team whose leader is of group 1; the others leave the team free."""
    return compact({"Leader": {"Group": [1]}}) if mission % 5 == 0 else NO_LIMITATION


def _mission(game, stage, mission):
    area = (mission - 1) // AREA_SIZE + 1
    goal = {"score": 1000 * mission} if mission % 2 else {"combo": 10 + mission // 2}
    return {"stageId": stage, "missionId": mission, "contents": "ミッション%d" % mission, "periodCount": area,
            "limitationType": _limitation(mission), "actionTarget": compact({"value": goal}), "itemCategory": 2,
            "itemMstId": item_id(game, game["stages"]["missionRewardItem"], "MissionStageMst"),
            "itemNum": 100 * area}


def _mission_areas(game):
    areas = game["stages"]["missionAreas"]
    return sorted((int(stage), game.get("missionAreasEach", count)) for stage, count in areas.items())


def _missions(game, clock, stage, count, columns):
    """Missions 1 to count of a stage, each with the columns its table adds (columns(mission, area))."""
    rows = []
    for mission in range(1, count + 1):
        row = _mission(game, stage, mission)
        row.update(columns(mission, (mission - 1) // AREA_SIZE + 1))
        rows.append(row)
    return rows


def stage_missions(game, clock):
    rows = []
    for stage, areas in _mission_areas(game):
        rows += _missions(game, clock, stage, areas * AREA_SIZE, lambda mission, area: {
            "missionStageMstId": len(rows) + mission, "releaseUserLevel": area,
            "releaseStartTime": clock.text(-365), "releaseEndTime": clock.text(365)})
    return rows


def extra_missions(game, clock):
    extra = game["stages"]["extraMissions"]
    return _missions(game, clock, extra["stage"], extra["count"], lambda mission, area: {
        "missionExtraMstId": mission, "areaId": area, "releaseUserLevel": 1, "releaseStartTime": clock.text(-365),
        "releaseEndTime": clock.text(365)})


def secret_missions(game, clock):
    secret = game["stages"]["secretMissions"]
    return _missions(game, clock, secret["stage"], secret["count"], lambda mission, area: {
        "missionSecretMstId": mission, "releasePeriodCount": 1,
        "releaseSecretAction": compact({"value": {"highestChain": 5 + mission}}),
        "releaseStartTime": clock.day(-365), "releaseEndTime": clock.day(365)})


def treasures(game, clock):
    t = game["stages"]["treasures"]
    rows = []
    for stage, _ in _mission_areas(game):
        for mission, name in enumerate(t["items"]):
            rows.append({"missionTreasureMstId": len(rows) + 1, "stageId": stage, "missionId": mission,
                         "treasureId": item_id(game, name, "MissionTreasureMst"), "holdingType": 1,
                         "dropRate": t["dropRate"], "dropNumLimit": t["dropNumLimit"], "onScreenNumLimit": 2,
                         "dailyFoundLimit": 5})
    return rows


def area_rewards(game, clock):
    rows = []
    for stage, areas in _mission_areas(game):
        for area in range(1, areas + 1):
            rows.append({"areaCompleteRewardMstId": len(rows) + 1, "stageId": stage, "areaId": area,
                         "rewardId": game["stages"]["areaReward"], "bannerAssetBundleId": 0,
                         "contents": "エリア%dクリア" % area})
    return rows


def star_rewards(game, clock):
    return [{"starRewardMstId": i, "countStart": count, "rewardId": reward}
            for i, (count, reward) in enumerate(game["stages"]["starRewards"], 1)]


def daily_missions(game, clock):
    d = game["dailyMissions"]
    return [{"dailyMissionMstId": i, "type": i, "rewardId": i, "content": "%sを集める" % target,
             "targetNum": d["targetNum"][i - 1], "startTime": clock.day(-7), "endTime": clock.day(30)}
            for i, target in enumerate(d["targets"], 1)]


def daily_rewards(game, clock):
    return [{"dailyMissionRewardMstId": i, "rewardId": i, "itemMstId": item_id(game, name, "DailyMissionRewardMst"),
             "rewardType": 1, "rewardNum": num} for i, (name, num) in enumerate(game["dailyMissions"]["rewards"], 1)]


def daily_campaigns(game, clock):
    rows = []
    for c in game["dailyMissions"]["campaigns"]:
        start, end = clock.window(c)
        rows.append({"dailyMissionCampaignMstId": len(rows) + 1, "dailyMissionRewardMstId": c["line"],
                     "value": c["value"], "startTime": start, "endTime": end})
    return rows


ROWS = {
    "StageMst": stages, "ScheduleMst": seasons, "MissionStageMst": stage_missions, "MissionExtraMst": extra_missions,
    "MissionSecretMst": secret_missions, "MissionTreasureMst": treasures,
    "UserMissionAreaCompleteRewardMst": area_rewards, "StarRewardMst": star_rewards,
    "DailyMissionMst": daily_missions, "DailyMissionRewardMst": daily_rewards,
    "DailyMissionCampaignMst": daily_campaigns,
}
