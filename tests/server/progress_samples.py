"""Commands that script an account's progress for a test, so that a play starts one step from a change:
a member one experience point from a level, a mission one clear from done, a tower mission one step
from a reward, a score-attack week, an event or the rank near a tier. Each writes the account's rows (made from
the sample first when it has none) and answers {}.

  {"cmd": "player_sample_member", "userId": 100001, "memberId": 20002101, "level": 4, "experience": 719}
  {"cmd": "player_sample_mission", "userId": 100001, "stageId": 20001001, "stageType": 1, "missionId": 3,
   "progress": 2999, "isClear": false}
      The mission's best progress so far; its action data reads {"<goal kind>": progress}.
  {"cmd": "player_sample_tower", "userId": 100001, "eventId": 102, "missionId": 1, "progress": 0, "step": 0}
  {"cmd": "player_sample_event", "userId": 100001, "eventId": 101, "points": 0, "plays": 3, "missionId": 1,
   "count": 9, "chancesUsed": 0, "chanceEnd": 0}
      The event's points and plays (every third play earns a chance time), the macaron mission under way,
      and the chance times started with the end of the last (0 when left out).
  {"cmd": "player_sample_weekly", "userId": 100001, "total": 99999, "best": 49999}
      The account's score-attack total of this week, and its best score of the week when given.
  {"cmd": "player_sample_rank", "userId": 100001, "points": 8999}
      The account's rank points (rules/user_rank.py).
"""

import time

import progress
from rules.mission_goal import MissionGoal


def _ints(command, *names):
    return [int(command[name]) for name in names]


def register(commands, players, master, clock=time.time):
    def scripted(write):
        def command_handler(command):
            user_id = int(command["userId"])
            with players.transaction(user_id) as db:
                write(db, user_id, command)
            return {}
        return command_handler

    def member(db, user_id, command):
        progress.set_member(db, user_id, *_ints(command, "memberId", "level", "experience"))

    def mission(db, user_id, command):
        stage_id, stage_type, mission_id, done = _ints(command, "stageId", "stageType", "missionId", "progress")
        goal = MissionGoal.parse(master.missions[(stage_type, stage_id, mission_id)]["actionTarget"])
        progress.set_mission(db, user_id, stage_id, stage_type, mission_id, done, goal.action_data(done),
                             bool(command.get("isClear", False)))

    def tower(db, user_id, command):
        progress.set_tower_mission(db, user_id, *_ints(command, "eventId", "missionId", "progress", "step"))

    def event(db, user_id, command):
        state = {key: int(command.get(key, 0)) for key in progress.EVENT_STATE}
        progress.set_event_state(db, user_id, int(command["eventId"]), state)

    def weekly(db, user_id, command):
        week = master.week_start(int(clock()))
        progress.set_weekly(db, user_id, week, int(command["total"]))
        if "best" in command:
            progress.set_weekly_best(db, user_id, week, int(command["best"]))

    def rank(db, user_id, command):
        progress.set_rank_points(db, user_id, int(command["points"]))

    for name, write in (("member", member), ("mission", mission), ("tower", tower), ("event", event),
                        ("weekly", weekly), ("rank", rank)):
        commands["player_sample_" + name] = scripted(write)
