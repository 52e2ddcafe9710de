"""What the plays earn, kept in the player store (players.py) beside the balances: each mission's progress
and the secret missions opened, each member's level and experience, its level-cap breaks and its center skill's level and points, the
score-attack week's total and best score with the high-score rewards not yet shown, the tower missions'
steps, per event (the mini event's too) the points, the plays, the macaron mission under way and the
chance times, the player's rank points, the daily missions' progress (daily_missions.py), the lender a play borrows from and the lenders whose bonus was paid each day,
the stage treasures found each day, and the present box's presents (present_box.py). Every function works
inside the transaction its caller holds, so a play's result lands whole or not at all."""

from rules.master_rows import EXTRA, NORMAL, SECRET  # noqa: F401 (the kinds the store's callers name)

GOLD_CATEGORY, HEART_CATEGORY, JEWEL_CATEGORY = 1, 2, 6
SECRETS_OPEN = "secretOpen"  # the account's list of the secret missions it opened

SCHEMA = """
CREATE TABLE IF NOT EXISTS mission_state (user_id INTEGER NOT NULL, stage_id INTEGER NOT NULL,
                                          stage_type INTEGER NOT NULL, mission_id INTEGER NOT NULL,
                                          progress INTEGER NOT NULL, action_data TEXT NOT NULL,
                                          is_clear INTEGER NOT NULL,
                                          PRIMARY KEY (user_id, stage_id, stage_type, mission_id));
CREATE TABLE IF NOT EXISTS member_growth (user_id INTEGER NOT NULL, member_id INTEGER NOT NULL,
                                          level INTEGER NOT NULL, experience INTEGER NOT NULL,
                                          PRIMARY KEY (user_id, member_id));
CREATE TABLE IF NOT EXISTS weekly_score (user_id INTEGER NOT NULL, week INTEGER NOT NULL, total INTEGER NOT NULL,
                                         PRIMARY KEY (user_id, week));
CREATE TABLE IF NOT EXISTS weekly_best (user_id INTEGER NOT NULL, week INTEGER NOT NULL, best INTEGER NOT NULL,
                                        PRIMARY KEY (user_id, week));
CREATE TABLE IF NOT EXISTS high_score_unseen (user_id INTEGER NOT NULL, target_score INTEGER NOT NULL,
                                              item_mst_id INTEGER NOT NULL, num INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tower_state (user_id INTEGER NOT NULL, event_id INTEGER NOT NULL,
                                        mission_id INTEGER NOT NULL, progress INTEGER NOT NULL,
                                        step INTEGER NOT NULL, PRIMARY KEY (user_id, event_id, mission_id));
CREATE TABLE IF NOT EXISTS event_points (user_id INTEGER NOT NULL, event_id INTEGER NOT NULL,
                                         points INTEGER NOT NULL, plays INTEGER NOT NULL,
                                         mission_id INTEGER NOT NULL, count INTEGER NOT NULL,
                                         chances_used INTEGER NOT NULL, chance_end INTEGER NOT NULL,
                                         PRIMARY KEY (user_id, event_id));
CREATE TABLE IF NOT EXISTS member_limit_break (user_id INTEGER NOT NULL, member_id INTEGER NOT NULL,
                                               breaks INTEGER NOT NULL, PRIMARY KEY (user_id, member_id));
CREATE TABLE IF NOT EXISTS member_center_skill (user_id INTEGER NOT NULL, member_id INTEGER NOT NULL,
                                                level INTEGER NOT NULL, points INTEGER NOT NULL,
                                                PRIMARY KEY (user_id, member_id));
CREATE TABLE IF NOT EXISTS user_rank (user_id INTEGER PRIMARY KEY, points INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS daily_mission (daily_id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,
                                          day INTEGER NOT NULL, mission_id INTEGER NOT NULL,
                                          progress INTEGER NOT NULL, received INTEGER NOT NULL,
                                          UNIQUE (user_id, day, mission_id));
CREATE TABLE IF NOT EXISTS play_helper (user_id INTEGER PRIMARY KEY, helper_user_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS helper_reward (user_id INTEGER NOT NULL, day INTEGER NOT NULL,
                                          helper_user_id INTEGER NOT NULL,
                                          PRIMARY KEY (user_id, day, helper_user_id));
CREATE TABLE IF NOT EXISTS treasure_found (user_id INTEGER NOT NULL, day INTEGER NOT NULL, found INTEGER NOT NULL,
                                           PRIMARY KEY (user_id, day));
CREATE TABLE IF NOT EXISTS present (present_id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,
                                    object_id INTEGER NOT NULL, present_type INTEGER NOT NULL,
                                    num INTEGER NOT NULL, comment TEXT NOT NULL, created INTEGER NOT NULL,
                                    limit_time INTEGER NOT NULL, received INTEGER);
"""
TABLES = ("mission_state", "member_growth", "weekly_score", "weekly_best", "high_score_unseen", "tower_state", "event_points", "member_limit_break",
          "member_center_skill", "user_rank", "daily_mission", "play_helper", "helper_reward", "treasure_found", "present")


def missions(db, user_id):
    """[{"stageId", "stageType", "missionId", "progress", "actionData", "isClear"}] in stage order."""
    keys = ("stageId", "stageType", "missionId", "progress", "actionData", "isClear")
    return [dict(zip(keys, row[:5] + (bool(row[5]),)))
            for row in db.execute("SELECT stage_id, stage_type, mission_id, progress, action_data, is_clear "
                                  "FROM mission_state WHERE user_id = ? ORDER BY stage_id, stage_type, mission_id",
                                  (user_id,))]


def stage_missions(db, user_id, stage_id=None):
    """The normal missions played, of one stage or of all, as the prepares and the basic data list them."""
    return [{"stageId": m["stageId"], "missionId": m["missionId"], "actionData": m["actionData"],
             "isClear": int(m["isClear"])}
            for m in missions(db, user_id) if m["stageType"] == NORMAL and stage_id in (None, m["stageId"])]


def clear_counts(db, user_id, stage_type):
    """[{"stageId", "clearNum"}]: the missions of the kind cleared on each stage."""
    return [{"stageId": stage, "clearNum": count} for stage, count in db.execute(
        "SELECT stage_id, COUNT(*) FROM mission_state WHERE user_id = ? AND stage_type = ? AND is_clear = 1 "
        "GROUP BY stage_id ORDER BY stage_id", (user_id, stage_type))]


def open_secrets(db, user_id):
    return {row[0] for row in db.execute("SELECT value FROM listed WHERE user_id = ? AND list = ?",
                                         (user_id, SECRETS_OPEN))}


def open_secret(db, user_id, secret_id):
    db.execute("INSERT OR IGNORE INTO listed VALUES (?, ?, ?)", (user_id, SECRETS_OPEN, secret_id))


def mission(db, user_id, stage_id, stage_type, mission_id):
    """(progress, is clear) of the mission, (0, False) before its first play."""
    row = db.execute("SELECT progress, is_clear FROM mission_state WHERE user_id = ? AND stage_id = ? AND "
                     "stage_type = ? AND mission_id = ?", (user_id, stage_id, stage_type, mission_id)).fetchone()
    return (row[0], bool(row[1])) if row else (0, False)


def set_mission(db, user_id, stage_id, stage_type, mission_id, progress, action_data, is_clear):
    db.execute("INSERT OR REPLACE INTO mission_state VALUES (?, ?, ?, ?, ?, ?, ?)",
               (user_id, stage_id, stage_type, mission_id, progress, action_data, int(is_clear)))


def stars(db, user_id):
    """A star for every mission cleared."""
    return db.execute("SELECT COUNT(*) FROM mission_state WHERE user_id = ? AND is_clear = 1", (user_id,)).fetchone()[0]


def member(db, user_id, member_id):
    """(level, experience) of the member, level 1 before it ever played."""
    row = db.execute("SELECT level, experience FROM member_growth WHERE user_id = ? AND member_id = ?",
                     (user_id, member_id)).fetchone()
    return row if row else (1, 0)


def members(db, user_id):
    """{member id: (level, experience)} of the members that ever played."""
    return {member_id: (level, experience) for member_id, level, experience in db.execute(
        "SELECT member_id, level, experience FROM member_growth WHERE user_id = ?", (user_id,))}


def set_member(db, user_id, member_id, level, experience):
    db.execute("INSERT OR REPLACE INTO member_growth VALUES (?, ?, ?, ?)", (user_id, member_id, level, experience))


def limit_breaks(db, user_id, member_id):
    row = db.execute("SELECT breaks FROM member_limit_break WHERE user_id = ? AND member_id = ?",
                     (user_id, member_id)).fetchone()
    return row[0] if row else 0


def set_limit_breaks(db, user_id, member_id, breaks):
    db.execute("INSERT OR REPLACE INTO member_limit_break VALUES (?, ?, ?)", (user_id, member_id, breaks))


def center_skill(db, user_id, member_id):
    """(level, points) of the member's center skill, None while no ticket ever raised it (level 1, no
    points, which the team formation leaves unsaid)."""
    return db.execute("SELECT level, points FROM member_center_skill WHERE user_id = ? AND member_id = ?",
                      (user_id, member_id)).fetchone()


def set_center_skill(db, user_id, member_id, level, points):
    db.execute("INSERT OR REPLACE INTO member_center_skill VALUES (?, ?, ?, ?)", (user_id, member_id, level, points))


def rank_points(db, user_id):
    row = db.execute("SELECT points FROM user_rank WHERE user_id = ?", (user_id,)).fetchone()
    return row[0] if row else 0


def set_rank_points(db, user_id, points):
    db.execute("INSERT OR REPLACE INTO user_rank VALUES (?, ?)", (user_id, points))


def weekly_total(db, user_id, week):
    row = db.execute("SELECT total FROM weekly_score WHERE user_id = ? AND week = ?", (user_id, week)).fetchone()
    return row[0] if row else 0


def set_weekly(db, user_id, week, total):
    db.execute("INSERT OR REPLACE INTO weekly_score VALUES (?, ?, ?)", (user_id, week, total))


def add_weekly(db, user_id, week, score):
    db.execute("INSERT INTO weekly_score VALUES (?, ?, ?) ON CONFLICT (user_id, week) DO UPDATE SET "
               "total = total + ?", (user_id, week, score, score))


def weekly_best(db, user_id, week):
    row = db.execute("SELECT best FROM weekly_best WHERE user_id = ? AND week = ?", (user_id, week)).fetchone()
    return row[0] if row else 0


def set_weekly_best(db, user_id, week, best):
    db.execute("INSERT OR REPLACE INTO weekly_best VALUES (?, ?, ?)", (user_id, week, best))


def add_high_score_unseen(db, user_id, target_score, lines):
    """The item lines of a high-score reward, kept until the next login's first basic data lists them."""
    db.executemany("INSERT INTO high_score_unseen VALUES (?, ?, ?, ?)",
                   [(user_id, target_score, line["itemMstId"], line["num"]) for line in lines if line["itemMstId"]])


def take_high_score_unseen(db, user_id):
    """[{"targetScore", "itemMstId", "num"}] of the high-score rewards not yet listed, lowest first, forgotten
    once taken."""
    taken = [{"targetScore": score, "itemMstId": item, "num": num} for score, item, num in db.execute(
        "SELECT target_score, item_mst_id, num FROM high_score_unseen WHERE user_id = ? ORDER BY target_score, rowid",
        (user_id,))]
    db.execute("DELETE FROM high_score_unseen WHERE user_id = ?", (user_id,))
    return taken


def tower_missions(db, user_id, event_id):
    """{mission id: (progress, step)} of the event's tower missions played."""
    return {mission_id: (progress, step) for mission_id, progress, step in db.execute(
        "SELECT mission_id, progress, step FROM tower_state WHERE user_id = ? AND event_id = ?", (user_id, event_id))}


def set_tower_mission(db, user_id, event_id, mission_id, progress, step):
    db.execute("INSERT OR REPLACE INTO tower_state VALUES (?, ?, ?, ?, ?)",
               (user_id, event_id, mission_id, progress, step))


EVENT_STATE = ("points", "plays", "missionId", "count", "chancesUsed", "chanceEnd")


def event_state(db, user_id, event_id):
    """{"points", "plays", "missionId", "count", "chancesUsed", "chanceEnd"} of the player in the event: its
    points, its plays, the mission under way with its count, and the chance times it started with the end of
    the last one; from the first mission, before any play."""
    row = db.execute("SELECT points, plays, mission_id, count, chances_used, chance_end FROM event_points "
                     "WHERE user_id = ? AND event_id = ?", (user_id, event_id)).fetchone()
    return dict(zip(EVENT_STATE, row or (0, 0, 1, 0, 0, 0)))


def set_event_state(db, user_id, event_id, state):
    db.execute("INSERT OR REPLACE INTO event_points VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               (user_id, event_id) + tuple(state[key] for key in EVENT_STATE))


def set_play_helper(db, user_id, helper_user_id):
    """The lender whose member the play started borrows, 0 for none."""
    db.execute("INSERT OR REPLACE INTO play_helper VALUES (?, ?)", (user_id, helper_user_id))


def play_helper(db, user_id):
    row = db.execute("SELECT helper_user_id FROM play_helper WHERE user_id = ?", (user_id,)).fetchone()
    return row[0] if row else 0


def treasures_found(db, user_id, day):
    """The stage treasures the account found on the day."""
    row = db.execute("SELECT found FROM treasure_found WHERE user_id = ? AND day = ?", (user_id, day)).fetchone()
    return row[0] if row else 0


def add_treasures_found(db, user_id, day, count):
    db.execute("INSERT INTO treasure_found VALUES (?, ?, ?) ON CONFLICT (user_id, day) DO UPDATE SET "
               "found = found + ?", (user_id, day, count, count))


def helper_rewarded(db, user_id, day, helper_user_id):
    return db.execute("SELECT 1 FROM helper_reward WHERE user_id = ? AND day = ? AND helper_user_id = ?",
                      (user_id, day, helper_user_id)).fetchone() is not None


def set_helper_rewarded(db, user_id, day, helper_user_id):
    db.execute("INSERT OR IGNORE INTO helper_reward VALUES (?, ?, ?)", (user_id, day, helper_user_id))


def add_gold(db, user_id, gold):
    db.execute("UPDATE account SET gold = gold + ? WHERE user_id = ?", (gold, user_id))


def grant(db, user_id, lines, categories):
    """Gives the reward lines ({"itemMstId", "memberMstId", "cardMstId", "num"}) to the account: gold,
    jewels and hearts to its balances, other items to its stock, members and cards to its own.
    categories: {item id: item category}."""
    for line in lines:
        item, num = line["itemMstId"], line["num"]
        if item:
            category = categories[item]
            if category == GOLD_CATEGORY:
                add_gold(db, user_id, num)
            elif category == JEWEL_CATEGORY:
                db.execute("UPDATE profile SET jewel = jewel + ? WHERE user_id = ?", (num, user_id))
            elif category == HEART_CATEGORY:
                db.execute("UPDATE account SET hearts = hearts + ? WHERE user_id = ?", (num, user_id))
            else:
                db.execute("INSERT INTO item VALUES (?, ?, ?, ?) ON CONFLICT (user_id, item_id) DO UPDATE SET "
                           "num = num + ?", (user_id, item, category, num, num))
        if line["memberMstId"]:
            db.execute("INSERT OR IGNORE INTO member VALUES (?, ?)", (user_id, line["memberMstId"]))
        if line["cardMstId"]:
            for _ in range(num):
                db.execute("INSERT INTO card (user_id, card_mst_id) VALUES (?, ?)", (user_id, line["cardMstId"]))


def _counted(item_ids):
    counts = {}
    for item in item_ids:
        counts[item] = counts.get(item, 0) + 1
    return counts


def holds_items(db, user_id, item_ids):
    """True when the stock holds each item as many times as it is named."""
    for item, num in _counted(item_ids).items():
        row = db.execute("SELECT num FROM item WHERE user_id = ? AND item_id = ?", (user_id, item)).fetchone()
        if row is None or row[0] < num:
            return False
    return True


def take_items(db, user_id, item_ids):
    """Takes each named item off the stock once for each time it is named; the stock must hold them."""
    for item, num in _counted(item_ids).items():
        db.execute("UPDATE item SET num = num - ? WHERE user_id = ? AND item_id = ?", (num, user_id, item))
