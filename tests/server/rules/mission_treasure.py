"""The stage treasures of mission plays. A stage holds treasure pieces when it has a treasure row of its
own (the row of its mission 0), which names the treasure, the pieces' drop rate and the most a play may
find; the configuration's maxValue_dailyFoundTreasure caps what an account finds in a day over every
stage. A start tells the client the day's finds so far, and the client draws no piece past the room left;
an end counts what it sends of the stage's own treasure only within the play's limit and the day's room,
so that no end, whatever it sends, finds more than the day allows."""

DAILY_LIMIT_CONFIG = "maxValue_dailyFoundTreasure"
STAGE_MISSION = 0  # the mission id of a stage's own treasure row


def stage_row(master, stage_id):
    """The stage's own treasure row, None when the stage holds no treasure."""
    return next((row for row in master.rows("MissionTreasureMst")
                 if row["stageId"] == stage_id and row["missionId"] == STAGE_MISSION), None)


def daily_limit(master):
    """The finds an account may make in a day; none when the configuration does not say."""
    value = next((row["configData"] for row in master.rows("BrevantConfigMst")
                  if row["configName"] == DAILY_LIMIT_CONFIG), "0")
    return max(0, int(value.strip()))


def counted(row, sent, found_today, limit):
    """How many of the sent treasures ([{"treasureId", "treasureNum"}] or None) the play found: those of
    the stage's row, up to its drop limit and the day's room left."""
    if row is None:
        return 0
    claimed = sum(max(0, entry["treasureNum"]) for entry in sent or () if entry["treasureId"] == row["treasureId"])
    return max(0, min(claimed, row["dropNumLimit"], limit - found_today))
