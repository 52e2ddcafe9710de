"""What the loading and home screens ask of the account, answered from its player data (players.py): the
initial data, the four basic-data answers, the owned cards, and the lists of stages played and contents
announced. Each request is tied to its account by its session, as players.py says; a path a test has
scripted is answered from the script instead.

Paths:
  /api/global/get_initial_data                -> the content address of this server (the request's Host),
      no short-lived content tokens, and the account's loading art, shown until its days from the account's
      making have passed
  /api/home/get_basic_data_first              -> hearts, gold, name, items, the score-attack week's best
      score, the missions played, the missions cleared on each stage, a star for each, the stages
      played, the presents waiting, today's daily missions (daily_missions.py) and the high-score
      rewards earned since the last first basic data (play_rules.py), listed once; no followers
  /api/home/get_basic_data_everytime          -> hearts, the presents waiting, the running mini events'
      totals, the macaron event's chance time, today's daily missions, the opening notices up now
      (notices.py, whose commands "notices_set" and "notices_clear" this module registers), every sample
      content's home banners (HOME_BANNERS), whether a login bonus moves on today (login_bonus.py), what
      came while the account was away: the helper's thanks, the passes' jewels, the rankings' results and
      the draw points' exchange, each told once (home_notices.py, whose command
      "player_sample_home_notices" this module registers), and no title
  /api/home/get_basic_data_after_puzzle       -> the missions and their clear counts and stars, the
      player's rank with its way to the next, the score-attack week's best score, the presents
      waiting and the titles just earned (profile.py's "profile_earn_titles"), each told once
  /api/home/get_basic_data_item               -> gold and items
  /api/card/card_data_list                    -> the owned cards at their level (card_growth.py) with their
      base card and their score at that level (rules/card_score.py)
  /api/stage_play/get_stage_id_list           -> the stages played, as a JSON text of id texts
  /api/stage_play/add_stage_id                payload {"stageId"} -> 1 when newly listed, else 0
  /api/content_open/get_content_type_list     -> the contents announced, as a JSON text of numbers
  /api/content_open/add_content_type          payload {"contentType"} -> the type
  /api/collection_book/get_collection_book_list -> the cards the account owns, each card once, its
      favourite slots (players.py), and the first collection reward still to come
"""

import json
import time

import present_box
from daily_missions import DailyMissions
from home_notices import HomeNotices
from login_bonus import LoginBonus
import progress
from notices import NoticeBoard
from players import CONTENT_ROOT, int_field, payload_of, serve_paths
from plays import mode_stages
from rules import card_score, master_rows, user_rank
from rules.chance_time import ChanceTime

STAGES_PLAYED = "stage"
CONTENTS_ANNOUNCED = "content"
DAY_SECONDS = 86400
# No account of this server has received a collection reward yet.
FIRST_COLLECTION_REWARD = 1
# The banners of content/packages/banner.json, in the order Home shows them, each on a notice page.
HOME_BANNERS = [{"noticeId": 1, "bannerAssetBundleId": "welcome", "priority": 1},
                {"noticeId": 2, "bannerAssetBundleId": "event", "priority": 2}]


class HomeData:
    def __init__(self, api, scene_loading, master=None, clock=time.time):
        self._api = api
        self.notices = NoticeBoard()
        self._players = api.players
        self._scene_loading = scene_loading
        self._master = master or master_rows.sample()
        self._clock = clock
        self._macaron_event = mode_stages(CONTENT_ROOT)["eventIds"]["event"]
        self._daily = DailyMissions(api, self._master, clock)
        self._login_bonus = LoginBonus(api, self._master, clock)
        self.away = HomeNotices(self._players, self._master)
        # The titles the account has just earned, each told once; profile.py binds it.
        self.earned_titles = lambda user_id: []

    def initial_data(self, container, request):
        user_id = self._api.user(container, request)
        made = self._players.account(user_id)["created"]
        host = (request.header("Host") if request else None) or "127.0.0.1"
        return {"getInitialData": {
            "getResourceDomain": {"domainName": "https://" + host + "/contents/", "isPermitAkamai": False},
            "getSceneLoading": {"type": self._scene_loading["type"],
                                "endTime": made + self._scene_loading["days"] * DAY_SECONDS}}}

    def _user_mission(self, user_id):
        with self._players.transaction(user_id) as db:
            return {"stage": progress.stage_missions(db, user_id),
                    "clearCountList": {"stage": progress.clear_counts(db, user_id, progress.NORMAL),
                                       "secret": progress.clear_counts(db, user_id, progress.SECRET),
                                       "ex": progress.clear_counts(db, user_id, progress.EXTRA)},
                    "openStage": [{"stageId": stage, "stageType": [1]}
                                  for stage in self._players.listed(user_id, STAGES_PLAYED)]}

    def _stars(self, user_id):
        with self._players.transaction(user_id) as db:
            return progress.stars(db, user_id)

    def _presents(self, user_id):
        with self._players.transaction(user_id) as db:
            return {"presentDataCount": present_box.waiting_count(db, user_id, int(self._clock()))}

    def _daily_missions(self, user_id):
        with self._players.transaction(user_id) as db:
            return self._daily.today(db, user_id)

    def _login_bonus_due(self, user_id):
        with self._players.transaction(user_id) as db:
            return int(self._login_bonus.due(db, user_id))

    def _events(self, user_id):
        """The running mini events' totals and the macaron event's chance time, as the home shows them."""
        now = int(self._clock())
        with self._players.transaction(user_id) as db:
            totals = [{"eventId": event, "totalScore": progress.event_state(db, user_id, event)["points"]}
                      for event in self._master.mini_events(now)]
            chance = ChanceTime.of(progress.event_state(db, user_id, self._macaron_event)).record(now)
        return totals, chance

    def _week_best(self, db, user_id):
        return progress.weekly_best(db, user_id, self._master.week_start(int(self._clock())))

    def basic_first(self, container, request):
        user_id = self._api.user(container, request)
        account = self._players.account(user_id)
        with self._players.transaction(user_id) as db:
            best, high_score_rewards = self._week_best(db, user_id), progress.take_high_score_unseen(db, user_id)
        return {"getBasicDataFirst": {
            "basicData": {"actionNormal": account["hearts"],
                          "actionNormalToTime": account["heart_seconds"], "gold": account["gold"],
                          "medal": self._players.medal(user_id), "star": self._stars(user_id), "playerId": user_id,
                          "userName": account["name"], "weeklyHighScore": best,
                          "userItem": self._players.items(user_id)},
            "presentData": self._presents(user_id), "highScoreReward": high_score_rewards,
            "userMission": self._user_mission(user_id), "hasLoginBonus": 0, "eventId": 0, "popTitles": [],
            "friendFollower": [], "userDailyMission": self._daily_missions(user_id)}}

    def basic_everytime(self, container, request):
        user_id = self._api.user(container, request)
        account = self._players.account(user_id)
        mini_events, chance = self._events(user_id)
        with self._players.transaction(user_id) as db:
            away = self.away.take(db, user_id)
        return {"getBasicDataEverytime": {
            "isHoldingMissionTreasure": False,
            "basicData": {"actionNormal": account["hearts"], "medal": self._players.medal(user_id),
                          "cardRefill": self._players.card_refill(user_id)},
            "presentData": self._presents(user_id), "userMission": {"daily": []},
            "hasLoginBonus": self._login_bonus_due(user_id),
            "popTitles": [], "homeBannerList": HOME_BANNERS,
            "popupNotice": self.notices.running(int(self._clock())),
            "cheeringBoost": {"totalBoost": 0}, "miniEvent": mini_events,
            "chanceTimeData": chance, "userDailyMission": self._daily_missions(user_id),
            "isSendableHeartFollowUser": False,
            "isHoldingSerialCode": False, "serialCodeTypeList": [], **away}}

    def basic_after_puzzle(self, container, request):
        user_id = self._api.user(container, request)
        with self._players.transaction(user_id) as db:
            points, best = progress.rank_points(db, user_id), self._week_best(db, user_id)
        table = self._master.rank_table()
        return {"getBasicDataAfterPuzzle": {
            "userRank": user_rank.rank(table, points), "userRankRatio": user_rank.ratio(table, points),
            "star": self._stars(user_id),
            "weeklyHighScore": best,
            "userMission": self._user_mission(user_id),
            "popTitles": [{"titleMstId": title} for title in self.earned_titles(user_id)],
            "presentData": self._presents(user_id)}}

    def basic_item(self, container, request):
        user_id = self._api.user(container, request)
        return {"getBasicDataItem": {"gold": self._players.account(user_id)["gold"],
                                     "userItem": self._players.items(user_id)}}

    def cards(self, container, request):
        user_id = self._api.user(container, request)
        return {"cardDataList": [self._card(card) for card in self._players.grown_cards(user_id)]}

    def _card(self, card):
        row = self._master.cards[card["cardMstId"]]
        return dict(card, cardBaseId=row["cardBaseId"],
                    score=card_score.at_level(row["score"], self._master.card_growth[card["level"]]))

    def collection_book(self, container, request):
        user_id = self._api.user(container, request)
        owned = sorted({card["cardMstId"] for card in self._players.cards(user_id)})
        return {"getCollectionBookList": {"cardMstIdList": owned, "nextCollectionRewardMstId": FIRST_COLLECTION_REWARD,
                                          "favoriteCardList": self._players.favorite_cards(user_id),
                                          "ownedCount": len(owned)}}

    def stage_ids(self, container, request):
        played = self._players.listed(self._api.user(container, request), STAGES_PLAYED)
        return {"getStageIdList": json.dumps([str(stage) for stage in played]), "total": len(played)}

    def add_stage_id(self, container, request):
        user_id = self._api.user(container, request)
        added = self._players.add_listed(user_id, STAGES_PLAYED, int_field(payload_of(container), "stageId"))
        return {"addStageId": 1 if added else 0}

    def content_types(self, container, request):
        announced = self._players.listed(self._api.user(container, request), CONTENTS_ANNOUNCED)
        return {"getContentTypeList": json.dumps(announced), "total": len(announced)}

    def add_content_type(self, container, request):
        user_id = self._api.user(container, request)
        content_type = int_field(payload_of(container), "contentType")
        self._players.add_listed(user_id, CONTENTS_ANNOUNCED, content_type)
        return {"addContentType": content_type}


def register(router, commands, context):
    home = HomeData(context.player_api, context.scene_loading)
    context.home = home
    home.notices.register(commands)
    home.away.register(commands)
    serve_paths(context, (("/api/global/get_initial_data", home.initial_data),
                          ("/api/home/get_basic_data_first", home.basic_first),
                          ("/api/home/get_basic_data_everytime", home.basic_everytime),
                          ("/api/home/get_basic_data_after_puzzle", home.basic_after_puzzle),
                          ("/api/home/get_basic_data_item", home.basic_item),
                          ("/api/card/card_data_list", home.cards),
                          ("/api/collection_book/get_collection_book_list", home.collection_book),
                          ("/api/stage_play/get_stage_id_list", home.stage_ids),
                          ("/api/stage_play/add_stage_id", home.add_stage_id),
                          ("/api/content_open/get_content_type_list", home.content_types),
                          ("/api/content_open/add_content_type", home.add_content_type)))
