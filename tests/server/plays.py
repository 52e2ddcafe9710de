"""The plays of the four modes, answered from the account's player data (players.py): a
prepare notes the play, its start spends the hearts it sends and the boost items it buys or pays with tickets, an
encore spends jewels on a running play, and the result keeps the stage's best score and clear count, applies
what the play earns by the game's rules (play_rules.py, event_rules.py) and ends the play. Every prepare
offers one stand-in lender's member (STAND_IN_LENDER). A request is tied to its account by its session; a
path a test has scripted is answered from the script instead.

A start without a prepared play of its mode, and an encore or a result without a started one, is refused
with NO_PLAY (5002), and once its result came, with REQUEST_ALREADY_DONE (160001), changing nothing; a
mission prepare of a stage the master tables do not hold with STAGE_MASTER_NOT_EXIST (52005); a start
whose hearts the account lacks with HEART_SHORT (5001), whose ticket items it does not hold with ITEM_LACK
(51102), whose boost items it cannot buy with GOLD_SHORT (4002) or JEWEL_SHORT (4004), or that buys an item
no boost with ITEM_LACK; a start of fewer than
one heart, or a request missing a value, with REQUEST_VALIDATION_ERROR (12). An encore the jewels cannot
pay is answered {"encore": false} and spends nothing. Every end and encore request is first read key by key
(play_ends.py) and refused with REQUEST_VALIDATION_ERROR when it is not the record of its mode.

Paths, by mode (prepare, start, result):
  mission       /api/mission/prepare_puzzle (payload "stageId", "stageType"), /api/mission/push_start_button,
                /api/mission/result_puzzle
  score attack  /api/score_attack/prepare_puzzle, /api/score_attack/push_start_button,
                /api/score_attack/result_puzzle
  macaron event /api/event/get_holding_event, /api/event/push_start_button, /api/event/result_event_mission
  tower event   /api/event/get_holding_event_tower, /api/event/push_start_button_tower,
                /api/event/result_event_tower_mission
  /api/puzzle_middle/encore                      payload {"mode": 1 score attack, 2 mission, 3 macaron, 4 tower}
  /api/event/set_chance_time                     starts a chance time of the macaron event the account earned
                                                 -> {"setChanceTime": {"resultCode": 0, "chanceTimeData"}}
  /api/event/event_ranking                       payload "eventId", "periodPart": the macaron event's ranking
                                                 of the stored accounts by period part (event_rankings.py)
                                                 -> {"eventRanking": {"currentPeriod", "userList"}}
  /api/global/get_maintenance_countdown          no maintenance comes

A start names the helper it borrows in "helperData"; the play's end pays the lender's follow bonus, once a
day each (rules/follow_bonus.py), which the prepares offer in "followBonusGold" and tell as taken in the
helper's "isGetReward".

A mission start tells whether its stage holds treasure pieces and how many the account found today; its
end counts the treasures its treasureList names within the play's and the day's limits
(rules/mission_treasure.py), puts them in the present box and lists them in its answer.

The mission prepare lists the stage's missions played, the score attack's its week's total, the macaron
event's its current mission, the missions' rewards, the chance time and the bonus stage, the tower's its
missions' steps, its hard areas and the event's points. Every play's end also counts toward the day's
daily missions (daily_missions.py). progress_samples.py holds the commands that script that progress for
a test.
"""

import json
import os
import time

import present_box
import progress
import progress_samples
from daily_missions import DAY_SECONDS, DailyMissions
from play_ends import check_encore, check_end
from event_rules import EVENT_NOT_HOLDING_PUZZLE_RESULT, EventRules
from play_rules import BOOST_CATEGORY, PlayRules
from players import (CONTENT_ROOT, REQUEST_VALIDATION_ERROR, RequestError, int_field, payload_of,
                     serve_paths)
from rules import follow_bonus, master_rows, mission_treasure

ENCORE_PRICE = 5  # jewels
NO_CAMPAIGN = {"type": 0, "value": 0}
BASE_HEART_BOOST_RATE = 100
MACARON_EVENT = 1
TOWER_EVENT = 2
TREASURE_COMMENT = "Stage treasure"
ENCORE_MODES = {1: "score_attack", 2: "mission", 3: "event", 4: "tower"}
# The one player every prepare offers to lend a member, so that a fresh server's first play has its
# fourth member; one alone, so the pre-game's random draw of the lent member always draws the same.
STAND_IN_LENDER = {"userId": 900001, "userName": "Lender", "userStar": 10, "titleMstId": 1, "isFollow": False,
                   "lastLoginTime": 1767225600, "memberId": 20002201, "memberLevel": 10, "skillActiveLevel": 1,
                   "badge": 0}


def mode_stages(content_root):
    """The stage each mode without a stage choice plays, from the sample game."""
    with open(os.path.join(content_root, "master", "game.json"), encoding="utf-8") as source:
        game = json.load(source)
    events = {}
    for event in game["events"]:
        events.setdefault(event["type"], event)  # the first run of each kind
    return {"score_attack": (game["scoreAttack"]["stage"], 0), "event": (events[MACARON_EVENT]["stage"], 0),
            "tower": (events[TOWER_EVENT]["stage"], 0),
            "eventIds": {"event": events[MACARON_EVENT]["eventId"], "tower": events[TOWER_EVENT]["eventId"]}}


class Plays:
    def __init__(self, api, stages, clock=time.time):
        self._api = api
        self._clock = clock
        self._players = api.players
        self._stages = stages
        self._master = master_rows.sample()
        self._rules = PlayRules(self._master)
        self._events = EventRules(self._rules, master_rows.sample(), STAND_IN_LENDER["memberId"])
        self._daily = DailyMissions(api, master_rows.sample())

    def _common(self, user_id):
        with self._players.transaction(user_id) as db:
            rewarded = progress.helper_rewarded(db, user_id, follow_bonus.day(int(self._clock())),
                                                STAND_IN_LENDER["userId"])
        return {"baseHeartBoostRate": BASE_HEART_BOOST_RATE, "dailyCampaign": NO_CAMPAIGN,
                "helper": [dict(STAND_IN_LENDER, isGetReward=rewarded)], "followBonusGold": follow_bonus.offer(),
                "userData": self._hearts(user_id)}

    def _pay_helper(self, db, user_id):
        """The follow bonus of the lender the play borrowed from, once a day each (rules/follow_bonus.py)."""
        lender = progress.play_helper(db, user_id)
        if lender != STAND_IN_LENDER["userId"]:
            return
        day = follow_bonus.day(int(self._clock()))
        progress.add_gold(db, user_id, follow_bonus.earned(STAND_IN_LENDER["isFollow"],
                                                           progress.helper_rewarded(db, user_id, day, lender)))
        progress.set_helper_rewarded(db, user_id, day, lender)

    def _hearts(self, user_id):
        account = self._players.account(user_id)
        return {"actionNormal": account["hearts"], "actionNormalToTime": account["heart_seconds"]}

    def _boost_items(self, user_id):
        """The boost items the account holds: each held one is a ticket the pre-game pays with."""
        return [{"itemMstId": i["itemId"], "itemCategory": i["itemCategory"], "itemNum": i["itemNum"]}
                for i in self._players.items(user_id) if i["itemCategory"] == BOOST_CATEGORY]

    def _best(self, user_id, stage_id, stage_type):
        return next((s["highScore"] for s in self._players.stage_scores(user_id)
                     if s["stageId"] == stage_id and s["stageType"] == stage_type), 0)

    def prepare_mission(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        stage_id, stage_type = int_field(payload, "stageId"), int_field(payload, "stageType")
        self._rules.check_stage(stage_id)
        self._players.prepare_play(user_id, "mission", stage_id, stage_type)
        with self._players.transaction(user_id) as db:
            missions = progress.stage_missions(db, user_id, stage_id)
            secrets = self._rules.secret_missions(db, user_id, stage_id)
        return {"preparePuzzle": dict(self._common(user_id), stageScore=self._best(user_id, stage_id, stage_type),
                                      stage=missions, secretMission=secrets, puzzleItem=self._boost_items(user_id))}

    def _prepare_fixed(self, mode, container, request):
        user_id = self._api.user(container, request)
        stage_id, stage_type = self._stages[mode]
        self._players.prepare_play(user_id, mode, stage_id, stage_type)
        return user_id, stage_id, stage_type

    def prepare_score_attack(self, container, request):
        user_id, _, _ = self._prepare_fixed("score_attack", container, request)
        with self._players.transaction(user_id) as db:
            total = self._rules.weekly_total(db, user_id)
        return {"preparePuzzle": dict(self._common(user_id), totalScore=total)}

    def prepare_event(self, container, request):
        user_id, _, _ = self._prepare_fixed("event", container, request)
        event_id = self._stages["eventIds"]["event"]
        with self._players.transaction(user_id) as db:
            event = self._events.macaron_prepare(db, user_id, event_id)
        return {"getHoldingEvent": dict(self._common(user_id), eventId=event_id, eventType=MACARON_EVENT, **event)}

    def prepare_tower(self, container, request):
        user_id, _, _ = self._prepare_fixed("tower", container, request)
        event_id = self._stages["eventIds"]["tower"]
        with self._players.transaction(user_id) as db:
            missions = self._events.tower_missions(db, user_id, event_id)
            hard = self._events.hard_areas(db, user_id, event_id)
            points = self._events.event_points(db, user_id, event_id)
        return {"getHoldingEventTower": dict(
            self._common(user_id), eventId=event_id, eventType=TOWER_EVENT, totalEventPoint=points,
            eventEffect=self._events.event_effects(event_id),
            userMissionList=missions, hardModeMissionList=hard, puzzleItem=self._boost_items(user_id))}

    def start(self, mode, answer_name):
        def handler(container, request):
            user_id = self._api.user(container, request)
            payload = payload_of(container)
            hearts = int_field(payload, "heart")
            if hearts < 1:
                raise RequestError(REQUEST_VALIDATION_ERROR, "heart", "a play takes at least one heart")
            items, lender = _chosen_items(payload), _lender(payload)
            gold, jewel = self._rules.boost_prices(items["gold"], items["jewel"])
            prepared = self._players.start_play(user_id, mode, hearts, items["ticket"], gold=gold, jewel=jewel)
            with self._players.transaction(user_id) as db:
                progress.set_play_helper(db, user_id, lender)
                treasure = self._treasure_held(db, user_id, mode, prepared["stageId"])
            return {answer_name: {
                "userData": self._hearts(user_id), "missionTreasure": treasure, "crossVoiceData": {}}}
        return handler

    def _treasure_held(self, db, user_id, mode, stage_id):
        """A mission start's word on the stage's treasure: whether the stage holds treasure pieces, and
        the finds of the day so far; the other modes hold none."""
        held = mode == "mission" and mission_treasure.stage_row(self._master, stage_id) is not None
        return {"foundNum": progress.treasures_found(db, user_id, self._day()) if held else 0, "isHolding": held}

    def _day(self):
        return int(self._clock()) // DAY_SECONDS

    def _find_treasures(self, db, user_id, stage_id, sent):
        """The stage treasures the end found, counted toward the day and put in the present box; answered
        as the end answer's treasureList."""
        row = mission_treasure.stage_row(self._master, stage_id)
        day = self._day()
        found = mission_treasure.counted(row, sent, progress.treasures_found(db, user_id, day),
                                         mission_treasure.daily_limit(self._master))
        if not found:
            return []
        progress.add_treasures_found(db, user_id, day, found)
        present_box.send(db, user_id, [{"itemMstId": row["treasureId"], "memberMstId": 0, "cardMstId": 0,
                                        "num": found}], self._master.categories, TREASURE_COMMENT, int(self._clock()))
        item = self._master.items[row["treasureId"]]
        return [{"itemMstId": row["treasureId"], "num": found, "itemName": item["itemName"],
                 "itemCategory": item["itemCategory"]}]

    def encore(self, container, request):
        user_id = self._api.user(container, request)
        mode = ENCORE_MODES[check_encore(payload_of(container))]
        granted = self._players.encore(user_id, mode, ENCORE_PRICE)
        return {"encore": granted, "jewel": self._players.account(user_id)["jewel"]}

    def _end(self, mode, container, request, settle):
        """The play ended with what settle(db, user id, play, end request) earned, and the best score before."""
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        check_end(mode, payload)
        score = int_field(payload, "score")
        def settled(db, play):
            earned = settle(db, user_id, play, payload)
            earned["miniEvent"] = self._rules.settle_mini_event(db, user_id, score)
            earned["daily"] = self._daily.count_play(db, user_id, payload)
            self._pay_helper(db, user_id)
            return earned
        _, before, earned = self._players.end_play(user_id, mode, score, settled)
        return before, score, earned

    def result_mission(self, container, request):
        def settle(db, user_id, play, payload):
            earned = self._rules.settle_mission(db, user_id, play, payload)
            earned["treasureList"] = self._find_treasures(db, user_id, play["stageId"], payload["treasureList"])
            return earned
        before, score, earned = self._end("mission", container, request, settle)
        mission = dict(earned["daily"], dailyCampaign=NO_CAMPAIGN)
        if earned["stage"] is not None:
            mission["stage"] = earned["stage"]
        return {"resultPuzzle": {"miniEvent": earned["miniEvent"],
            "member": earned["member"],
            "result": {"rankPoint": earned["rankPoint"], "isHighScoreFlag": score > before,
                       "rewardItem": earned["rewardItem"], "star": earned["star"],
                       "starUpRewardItem": earned["starUpRewardItem"]},
            "mission": mission, "openSecretMission": earned["openSecretMission"],
            "treasureList": earned["treasureList"]}}

    def result_score_attack(self, container, request):
        _, score, earned = self._end("score_attack", container, request, self._rules.settle_score_attack)
        daily = earned["daily"]
        return {"resultPuzzle": {"isUpdateDaily": daily["isUpdateDaily"], "mission": daily["daily"],
                                 "member": earned["member"],
                                 "dailyCampaign": NO_CAMPAIGN,
                                 "scoreAttack": {"score": score, "totalScore": earned["totalScore"],
                                                 "scoreReward": earned["scoreReward"]}}}

    def result_event(self, container, request):
        macarons = check_end("event", payload_of(container))
        event_id = self._stages["eventIds"]["event"]
        _, score, earned = self._end("event", container, request, lambda db, user_id, play, payload:
                                     self._events.settle_macaron(db, user_id, play, payload, event_id, macarons))
        return {"resultEventMission": {
            "miniEvent": earned["miniEvent"],
            "eventData": {"member": [{"effect": e} for e in earned["bonuses"]], "macaron": earned["macaron"],
                          "eventResult": earned["eventResult"], "bonusResult": earned["bonusResult"]},
            "member": earned["member"], "isUpdateDaily": earned["daily"]["isUpdateDaily"],
            "mission": earned["daily"]["daily"], "dailyCampaign": NO_CAMPAIGN}}

    def result_tower(self, container, request):
        mission_id = int_field(payload_of(container), "missionId")
        event_id = self._stages["eventIds"]["tower"]
        _, score, earned = self._end("tower", container, request, lambda db, user_id, play, payload:
                                     self._events.settle_tower(db, user_id, play, payload, event_id))
        return {"resultEventTowerMission": {
            "miniEvent": earned["miniEvent"],
            "eventData": {"member": [{"effect": e} for e in earned["bonuses"]], "missionId": mission_id,
                          "stage": earned["stage"]},
            "member": earned["member"], "isUpdateDaily": earned["daily"]["isUpdateDaily"],
            "mission": dict(earned["daily"], dailyCampaign=NO_CAMPAIGN), "totalEventPoint": earned["totalEventPoint"],
            "eventPointEffectValue": earned["eventPointEffectValue"], "treasureList": []}}

    def start_chance_time(self, container, request):
        user_id = self._api.user(container, request)
        with self._players.transaction(user_id) as db:
            chance = self._events.start_chance_time(db, user_id, self._stages["eventIds"]["event"])
        return {"setChanceTime": {"resultCode": 0, "chanceTimeData": chance}}

    def event_ranking(self, container, request):
        user_id = self._api.user(container, request)
        payload = payload_of(container)
        event_id = self._stages["eventIds"]["event"]
        if int_field(payload, "eventId") != event_id:
            raise RequestError(EVENT_NOT_HOLDING_PUZZLE_RESULT, "eventId", "that event is not held")
        period_part = int_field(payload, "periodPart")
        with self._players.transaction(user_id) as db:
            ranking = self._events.macaron_ranking(db, user_id, event_id, period_part)
        return {"eventRanking": ranking}

    def countdown(self, container, request):
        self._api.user(container, request)
        return {"getMaintenanceCountdown": {"isSoon": False, "expiredTime": 0, "message": ""}}


def _lender(payload):
    """The user id of the helper's owner the start names, 0 when it borrows no member."""
    helper = payload.get("helperData")
    lender = helper.get("userId") if isinstance(helper, dict) else 0
    if not isinstance(lender, int) or isinstance(lender, bool):
        raise RequestError(REQUEST_VALIDATION_ERROR, "helperData", "the helper names its owner's user id")
    return lender


def _chosen_items(payload):
    """{"gold", "jewel", "ticket": [item id]}: the boost items the start pays for, by how; a start that
    names none uses none."""
    items = payload.get("itemList")
    if items is None:
        return {"gold": [], "jewel": [], "ticket": []}
    chosen = {}
    for payment in ("gold", "jewel", "ticket"):
        ids = items.get(payment) if isinstance(items, dict) else None
        if not isinstance(ids, list) or not all(isinstance(i, int) and not isinstance(i, bool) for i in ids):
            raise RequestError(REQUEST_VALIDATION_ERROR, "itemList", "each payment lists item ids")
        chosen[payment] = ids
    return chosen


def register(router, commands, context):
    plays = Plays(context.player_api, mode_stages(CONTENT_ROOT))
    progress_samples.register(commands, context.player_api.players, master_rows.sample())
    serve_paths(context, (
        ("/api/mission/prepare_puzzle", plays.prepare_mission),
        ("/api/score_attack/prepare_puzzle", plays.prepare_score_attack),
        ("/api/event/get_holding_event", plays.prepare_event),
        ("/api/event/get_holding_event_tower", plays.prepare_tower),
        ("/api/mission/push_start_button", plays.start("mission", "pushStartButton")),
        ("/api/score_attack/push_start_button", plays.start("score_attack", "pushStartButton")),
        ("/api/event/push_start_button", plays.start("event", "pushStartButton")),
        ("/api/event/push_start_button_tower", plays.start("tower", "pushStartButtonTower")),
        ("/api/mission/result_puzzle", plays.result_mission),
        ("/api/score_attack/result_puzzle", plays.result_score_attack),
        ("/api/event/result_event_mission", plays.result_event),
        ("/api/event/result_event_tower_mission", plays.result_tower),
        ("/api/puzzle_middle/encore", plays.encore),
        ("/api/event/set_chance_time", plays.start_chance_time),
        ("/api/event/event_ranking", plays.event_ranking),
        ("/api/global/get_maintenance_countdown", plays.countdown)))
