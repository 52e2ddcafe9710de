"""Sample answers of the game's services, written here apart from the client's codec, so that a fault
in one side is not mirrored by the other. Each leaves some members out and carries keys no record
declares; counts and ids go past 32 bits where the records hold 64.

Commands (see server.py for the protocol):
  {"cmd": "api_sample", "path": "/api/x", ...}
      The path's sample payload is its answer from now on; any other key is that of "api_answer"
      (api.py), such as "errors" or "times", but for two that reshape the sample's one answer object:
      "without" (a list of its members to leave out) and "with" (members to add or replace).
  {"cmd": "api_sample_paths"} -> {"paths": [...]}
"""

ABOVE_32_BITS = 2 ** 31 + 7
ABOVE_63_BITS = 2 ** 63 + 5
UINT64_MAX = 2 ** 64 - 1
SOME_TIME = 1700000000  # Unix seconds

DAILY_MISSIONS = [
    {"userDailyMissionDataId": ABOVE_32_BITS, "dailyMissionMstId": 3, "receivedFlag": 2, "progress": 4,
     "isEnabled": 2, "note": "not a member"},
    {"userDailyMissionDataId": 5, "dailyMissionMstId": 4, "receivedFlag": 1, "isEnabled": 1},
]

STAGE_MISSIONS = {
    "stage": [{"stageId": 1, "missionId": 2, "actionData": "3/5", "isClear": 1},
              {"stageId": 1, "missionId": 3, "actionData": "0/1"}],
    "clearCountList": {"stage": [{"stageId": 1, "clearNum": 1}], "ex": [{"stageId": 2, "clearNum": 1}]},
    "openStage": [{"stageId": 1, "stageType": [1, 2]}],
}

HELPER = {"userId": 88, "userName": "Rin", "userStar": 40, "titleMstId": 3, "isFollow": True,
          "lastLoginTime": SOME_TIME, "memberId": 1002, "memberLevel": 30, "skillActiveLevel": 4, "badge": 1}
PREPARE_COMMON = {"baseHeartBoostRate": 150, "dailyCampaign": {"type": 2, "value": 3},
                  "helper": [HELPER, {"userId": 89}], "followBonusGold": {"follow": 200, "nonFollow": 50},
                  "userData": {"actionNormal": 4, "actionNormalToTime": 95}}
START_ANSWER = {"userData": {"actionNormal": 3, "actionNormalToTime": 300},
                "missionTreasure": {"foundNum": 2, "isHolding": True},
                "crossVoiceData": {"scoreTrigger": ABOVE_63_BITS, "goldTrigger": 500, "comboTrigger": 30,
                                   "activeVoiceData": [{"mainPersonalMstId": 11, "subPersonalMstId": 12,
                                                        "subPosition": 2}, {"mainPersonalMstId": 13}]}}

SAMPLES = {
    "/api/home/get_basic_data_first": {"getBasicDataFirst": {
        "basicData": {"actionNormal": 5, "actionNormalToTime": 120, "gold": ABOVE_63_BITS, "medal": 7,
                      "star": 3, "playerId": 123456, "userName": "Mio", "weeklyHighScore": 2 ** 40,
                      "userItem": [{"itemId": 1, "itemCategory": 2, "itemNum": 3},
                                   {"itemId": 9, "itemCategory": 4, "itemNum": 1, "expires": 0}]},
        "presentData": {"presentDataCount": 4},
        "highScoreReward": [{"targetScore": 1000, "itemMstId": 5, "num": 2}],
        "userMission": STAGE_MISSIONS,
        "hasLoginBonus": 1, "eventId": 77, "popTitles": [{"titleMstId": 12}],
        "friendFollower": [{"followId": 55, "sendHeartTime": SOME_TIME}],
        "userDailyMission": DAILY_MISSIONS,
        "futureField": [1, {"a": 2}],
    }},
    "/api/home/get_basic_data_everytime": {"getBasicDataEverytime": {
        "isHoldingMissionTreasure": True,
        "basicData": {"actionNormal": 2, "medal": UINT64_MAX, "cardRefill": 1},
        "presentData": {"presentDataCount": 6},
        "userMission": {"dailyCampaign": {"type": 2, "value": 3, "startTime": SOME_TIME,
                                          "endTime": SOME_TIME + 86400},
                        "daily": [{"userRank": 4, "missionId": 8, "actionData": "1/2", "isClear": True}]},
        "hasLoginBonus": 0, "popTitles": [{"titleMstId": 3}], "helperThanks": {"count": 3, "gold": 30},
        "homeBannerList": [{"noticeId": 1, "bannerAssetBundleId": "banner_01", "priority": 5}],
        "popupNotice": [{"noticeId": 11, "assetBundleName": "notice_11", "priority": 9}],
        "cheeringBoost": {"totalBoost": 30},
        "tundrelPassportList": [{"issuingResult": 1, "amenityLabel": "pass", "ticketStartDatetime": SOME_TIME,
                                 "ticketEndDatetime": SOME_TIME + 3600, "validDays": 30}],
        "miniEvent": [{"eventId": 4, "totalScore": 2 ** 40 + 1}],
        "isSendableHeartFollowUser": True,
        "rankingData": [{"eventId": 4, "rank": 12}],
        "chanceTimeData": {"value": 2, "valueDefault": 1, "endTime": SOME_TIME + 600, "restNum": 3},
        "isHoldingSerialCode": True, "serialCodeTypeList": [1, 3],
        "exchangeData": {"isExchange": True, "itemMstId": 7, "itemName": "ticket", "exchangeNum": 2,
                         "pointName": "points"},
        "bannerStyle": "new",
    }},
    "/api/home/get_basic_data_after_puzzle": {"getBasicDataAfterPuzzle": {
        "userRank": 9, "userRankRatio": 40, "star": 3, "weeklyHighScore": UINT64_MAX,
        "userMission": dict(STAGE_MISSIONS, dailyCampaign={"type": 1, "value": 2}),
        "popTitles": [{"titleMstId": 5}], "presentData": {"presentDataCount": 2}, "rankUp": True,
    }},
    "/api/home/get_basic_data_item": {"getBasicDataItem": {
        "gold": 1500, "userItem": [{"itemId": 2, "itemCategory": 5, "itemNum": 8, "slot": 1}],
    }},
    "/api/cheering_boost/use_cheering_boost": {"useCheeringBoost": {
        "result": True, "boostTime": SOME_TIME + 3600, "price": 5}},
    "/api/cheering_boost/select_cheering_boost": {"selectCheeringBoost": {
        "myBoost": {"boostTime": SOME_TIME + 600, "boostValue": 10},
        "ticketNum": 2, "twitterErrorCode": 401, "twitterMaintenance": 1,
        "formalBoost": [{"boostValue": 20, "boostTime": SOME_TIME + 7200, "isTwitterFollowed": 0},
                        {"boostValue": 15, "boostTime": SOME_TIME + 60, "isTwitterFollowed": 1}],
        "campaign": None,
    }},
    "/api/cheering_boost/add_cheering_boost": {"addCheeringBoost": {"boostTime": SOME_TIME + 5400,
                                                                    "extra": "x"}},
    "/api/cheering_boost/select_cheering_boost_count": {"selectCheeringBoostCount": {"totalBoost": 45,
                                                                                     "cap": 100}},
    "/api/profile/select_member_profile": {"selectMemberProfile": {
        "memberId": 501, "memberLevel": 24, "memberLimitBreak": 1, "experience": 900, "limitLevel": 40,
        "nextExperience": 1200, "skillActiveLevel": 3, "skillActiveExperience": 2, "skillActiveComa": 5,
        "lentCount": 7}},
    "/api/twitter/regist_twitter": {"registTwitter": True, "twitterErrorCode": 200, "linkedAt": SOME_TIME},
    "/api/twitter/cancel_twitter": {"cancelTwitter": True, "reason": ""},
    "/api/twitter/search_twitter_link_user": {"searchTwitterLinkUser": {
        "memberList": [{"userId": 8, "name": "Ren", "lastLoginTime": SOME_TIME, "star": 2,
                        "supportDataId": 1001, "memberLevel": 30, "titleId": 4, "isTwitter": 1,
                        "twitterName": "ren_sns", "twitterIconUrl": "https://example.invalid/ren.png",
                        "badge": 1}],
        "followCount": 3, "twitterErrorCode": 401,
    }},
    "/api/present/get_present_data": {"getPresentData": {
        "receipt": [{"presentDataId": ABOVE_32_BITS, "objectId": 1, "presentType": 6, "num": UINT64_MAX,
                     "comment": "sorry", "createdTime": SOME_TIME, "limitTime": SOME_TIME + 86400, "tag": 1},
                    {"presentDataId": 12, "objectId": 300, "presentType": 101, "num": 1}],
        "recieptAllCount": 120, "page": 1,
    }},
    "/api/friend/get_follow_data": {"getFollowData": {
        "follow": [{"userId": 55, "name": "Aoi", "lastLoginTime": SOME_TIME, "star": 12, "supportDataId": 1001,
                    "memberLevel": 20, "titleId": 2, "highScore": ABOVE_32_BITS, "lifeSend": 1, "rank": 1}],
        "isMyTwitter": 0, "lastSendTime": SOME_TIME, "count": {"follow": 1, "follower": 3, "block": 0},
    }},
    "/api/present/get_present_history_data": {"getPresentHistoryData": {
        "history": [{"presentDataId": ABOVE_32_BITS + 1, "receivedItemDataId": 7, "presentType": 2,
                     "num": ABOVE_63_BITS, "receivedTime": SOME_TIME, "by": "server"}],
    }},
    "/api/present/receive_present_data": {"receivePresentData": {
        "result": [{"itemId": 6, "itemName": "jewel", "itemCategory": 6, "itemNum": ABOVE_63_BITS,
                    "memberSkillMaxFlag": True}],
        "memberList": [{"mode": "add", "memberId": 1001, "memberName": "Mio", "level": 2,
                        "expInfo": {"beforeExp": 10, "afterExp": 40, "afterBaseExp": 30}}],
        "errorId": [2 ** 33], "receivedId": [], "isSendableHeartFollowUser": True, "ticket": 0,
    }},
    "/api/login_bonus/get_login_bonus": {"getLoginBonus": {
        "loginBonusData": [{"loginBonusMstId": 1, "serialNo": 0}, {"loginBonusMstId": 2, "serialNo": 3}],
        "presentData": {"presentDataCount": 5}, "campaign": "spring",
    }},
    "/api/notice_info/get_popup_notice": {"getPopupNotice": [
        {"noticeId": 21, "assetBundleName": "", "priority": 1},
        {"noticeId": 22, "assetBundleName": "notice_22", "priority": 7, "url": "x"}]},
    "/api/daily_mission/get_user_daily_mission_data_list": {"getUserDailyMissionDataList": DAILY_MISSIONS,
                                                            "day": 3},
    "/api/daily_mission/receive_reward_data": {"receiveRewardData": {"isReceive": False, "rewardId": 9,
                                                                     "items": []}},
    "/api/daily_mission/photography": {"photography": {"isOk": True, "left": 2}},
    "/api/stage_play/get_stage_id_list": {"getStageIdList": '["3","7"]', "decodeData": None, "total": 2},
    "/api/stage_play/add_stage_id": {"addStageId": 0, "first": True},
    "/api/master/check_master_table_version": {"checkMasterTableVersion": [
        {"masterTableVersionMstId": 1, "tableName": "SceneCardMst", "checksum": 9, "note": "not a member"},
        {"masterTableVersionMstId": ABOVE_32_BITS - 8, "tableName": "AmenityMst", "checksum": ABOVE_63_BITS - 6},
    ]},
    "/api/global/get_initial_data": {"getInitialData": {
        "getResourceDomain": {"domainName": "res.example.test", "isPermitAkamai": True, "cdn": "x"},
        "getSceneLoading": {"endTime": SOME_TIME, "type": 3},
    }},
    "/api/content_open/get_content_type_list": {"getContentTypeList": "[4, 27]", "total": 2},
    "/api/content_open/add_content_type": {"addContentType": 27},
    "/api/shop/select_shop_item_list": {"selectShopItemList": {
        "itemList": [{"itemTag": 11, "itemId": 2, "itemNum": 1, "jewelNum": 5},
                     {"itemTag": 12, "itemId": 2, "itemNum": 5, "jewelNum": 20}],
        "campaignList": [{"itemTargetTag": 12, "additionValue": 2}, {"itemTargetTag": 99, "additionValue": 7}]}},
    "/api/shop/change_shop_target_item": {"changeShopTargetItem": {"result": True, "userData": {
        "userId": 7, "actionNormal": 6, "actionNormalTime": 0, "actionLeague": 1,
        "actionLeagueTime": SOME_TIME, "gold": 300}}},
    "/api/refund/notes": {"notes": {"notesText": "Read me first"}},
    "/api/refund/form": {"form": {"sendMoney": 12800}},
    "/api/refund/confirm": {"confirm": {"mailAddress": "player@example.test"}},
    "/api/refund/regist": {"regist": {"registText": "Registered", "password": "K3y-issued",
                                      "sendMoney": 12800, "mailAddress": "player@example.test"}},
    "/api/collection_book/get_collection_book_list": {"getCollectionBookList": {
        "cardMstIdList": [101, 102, 2050], "nextCollectionRewardMstId": 4,
        "favoriteCardList": [{"favoriteId": 1, "cardMstId": 102, "isDeleted": 0}, {"favoriteId": 3, "cardMstId": 2050}],
        "ownedCount": 3}},
    "/api/collection_book/receive_collection_reward": {"receiveCollectionReward": {"nextCollectionRewardMstId": -1}},
    "/api/campaign/receive_serial_code_reward": {"receiveSerialCodeReward": {"resultCode": 200, "rewardList": [
        {"itemMstId": 7, "num": 3, "itemName": "Gold pack", "itemCategory": 2, "rare": 1},
        {"itemMstId": 8, "num": 1}]}},
    "/api/exchange_jewel_ticket_booth/get_merchandise_list": {"getMerchandiseList": {
        "exchangeBoothList": [{"exchangeJewelTicketBoothMstId": 1000203, "exchangeBoothName": "Spring booth",
                               "exchangeTicketId": 61, "exchangeStartTime": SOME_TIME,
                               "exchangeEndTime": SOME_TIME + 86400, "totalNum": 2}],
        "exchangeMyTicketList": [{"itemMstId": 61, "itemName": "Spring ticket", "itemNum": 1, "tableId": 9,
                                  "deadline": 1, "deadlineTime": SOME_TIME + 7200}],
        "exchangeMemberList": [{"exchangeTicketId": 61, "prizeObjectId": 1004, "hasMember": True},
                               {"exchangeTicketId": 62, "prizeObjectId": 1005},
                               {"exchangeTicketId": 61, "prizeObjectId": 1002, "isExchange": True}]}},
    "/api/exchange_jewel_ticket_booth/clear_new": {"clearNew": True},
    "/api/exchange_jewel_ticket_booth/exchange_merchandise": {"exchangeMerchandise": {
        "memberData": [{"mode": "new", "memberId": 1004, "gachaId": 31, "directionType": 2, "level": 3,
                        "expInfo": {"beforeExp": 0, "beforeBaseExp": 0, "afterExp": 40, "afterBaseExp": 30}}],
        "ticketList": {"isSkillTicket": False, "beforeTicket": 2, "afterTicket": 1}}},
    "/api/exchange_jewel_ticket_booth/present_skill_ticket": {"presentSkillTicket": False},
    "/api/gacha/get_gacha_open_list": {"getGachaOpenList": {
        "gachaList": [
            {"gachaId": 11, "sortOrder": 2 ** 31 - 1, "useCoin": 30000, "isPointGacha": True,
             "pointGachaInfo": {"pointBalance": 900, "pointName": "Late points"}},
            {"gachaId": 12, "sortOrder": 5, "useJewel": 50, "stepupFlag": 1, "stepupPlayCount": 2,
             "stepupUseJewel": 30, "gachaTicketId": 41, "endTime": SOME_TIME + 3600, "displayTime": True,
             "banner": "ignored"},
            {"gachaId": 13, "sortOrder": 7, "isPointGacha": True},
            {"gachaId": 14, "sortOrder": 7, "isPointGacha": True,
             "pointGachaInfo": {"needPointList": [100, 500], "pointName": "Star points", "pointGachaName": "Star draw",
                                "imageId": 8, "pointBalance": 320,
                                "rateList": [{"needPoint": 100, "grade": "S", "rate": 5,
                                              "itemList": [{"itemName": "gem", "itemNum": 2}]}]}},
            {"gachaId": 15, "sortOrder": -2 ** 31, "useCoin": 100},
        ],
        "memberList": [{"memberId": 1004, "percent": 12500, "gachaId": 12, "pickup": True}],
        "informationList": [{"gachaId": 12, "informationType": 1, "memberId": 1004, "orderNo": 1,
                             "startTime": SOME_TIME, "endTime": SOME_TIME + 60}],
        "getListTime": 1234567}},
    "/api/gacha/play_gacha": {"playGacha": {
        "mode": "new", "memberId": 1004, "level": 1, "substituteId": 0,
        "expInfo": {"beforeExp": 0, "afterExp": 10, "afterBaseExp": 10}, "totalPlay": 3,
        "stepupFlag": 1, "stepupPlayCount": 3, "stepupUseJewel": 40,
        "gachaPointInfo": {"getGachaPoint": 20, "pointName": "Star points", "imageId": 8, "useJewel": 30,
                           "gachaPointLimitTime": SOME_TIME + 86400}}},
    "/api/gacha/play_point_gacha": {"playPointGacha": {
        "gachaId": 14, "gachaName": "Star draw", "rare": 3, "afterPoint": 220,
        "itemInfo": [{"itemMstId": 5, "itemNum": 2, "itemName": "gem", "isTimeLimit": True,
                      "timeLimit": SOME_TIME + 600}]}},
    "/api/card_gacha/get_card_gacha_open_list": {"getCardGachaOpenList": {
        "cardGachaList": [
            {"cardGachaId": 21, "sortOrder": 2 ** 31 - 1, "machineType": 201, "isTicket": True, "ticketItemId": 951,
             "costList": [{"cardCount": 1, "gachaTicketId": 951, "cardGachaType": 1}]},
            {"cardGachaId": 22, "sortOrder": -2 ** 31, "machineType": 101, "imageId": 6, "displayTime": True,
             "endTime": SOME_TIME + 3600, "isDisplayPoint": True, "displayPointBalance": 40,
             "displayPointName": "Card points",
             "costList": [{"cardCount": 1, "isFree": True, "dailyFreeCount": 1, "cardGachaType": 1},
                          {"cardCount": 10, "useJewel": 250, "cardGachaType": 1, "confirmRarity": "R4"},
                          {"cardCount": 11, "useJewel": 300, "cardGachaType": 2, "stepupFlag": True,
                           "stepupPlayCount": 2, "stepupUseJewel": 150, "discount": 20, "maxStepupPlayCount": 5,
                           "loopType": 3, "loopCount": 2, "resetType": 2, "rewardId": 4,
                           "pointGachaInfoRecord": {"needPointList": [10], "pointName": "Card points",
                                                    "pointGachaName": "Card point draw", "imageId": 6}}],
             "cardList": [{"cardMstId": 3101, "percent": 1500, "pickup": True}],
             "confirmCardList": [{"cardMstId": 3102, "percent": 100000}],
             "informationList": [{"cardMstId": 3101, "orderNo": 1}],
             "rarityList": [{"rarity": 5, "percent": 3000, "isRateUp": True}],
             "confirmRarityList": [{"cardCount": 10, "confirmRarity": 4, "confirmCardCount": 1,
                                    "rarityList": [{"rarity": 4, "percent": 100000}]}],
             "loopCountList": [{"loopCount": 1}]},
        ],
        "getListTime": 7654321}},
    "/api/card_gacha/play_card_gacha": {"playCardGacha": {
        "resultCardList": [{"userCardId": 601, "cardMstId": 3101, "level": 1, "newFlag": True},
                           {"userCardId": 0, "cardMstId": 3102, "presentBoxFlag": True}],
        "totalPlay": 4, "medal": UINT64_MAX, "getReward": 1, "isUseTicket": True, "ticketItemId": 951,
        "cardGachaList": {"cardGachaId": 22, "costList": [{"cardCount": 10, "useJewel": 250, "cardGachaType": 1}],
                          "rarityList": [{"rarity": 5, "percent": 2500}]}}},
    "/api/card_gacha/get_limit_date_item_list": {"getLimitDateItemList": {"myTicketList": [
        {"itemMstId": 951, "itemName": "Star ticket", "itemNum": 2, "tableId": 17, "deadline": 1,
         "deadlineTime": SOME_TIME + 600}]}},
    # Cards of the sample master tables, whose ids are past 32 bits: the client builds owned cards from them.
    "/api/card/card_data_list": {"cardDataList": [
        {"userCardId": 501, "cardMstId": 10_001_010_011, "cardBaseId": 101001, "score": 1200, "level": 12,
         "experience": 340, "passiveSkillLevel": 2, "specialSkillLevel": 3, "skillExperience": 40,
         "protectedFlag": 1, "favorite": True},
        {"userCardId": 502, "cardMstId": 10_001_020_011}]},
    "/api/card/enhance": {"enhance": {"resultCode": 1, "baseCard": {
        "afterExperience": 900, "afterLevel": 15, "afterScore": 1500, "beforeExperience": 340, "beforeLevel": 12,
        "beforeScore": 1200, "bonus": 1}}},
    "/api/card/enhance_by_item": {"enhanceByItem": {"baseCard": {"afterLevel": 13, "beforeLevel": 12}}},
    "/api/card/evolve": {"evolve": {"resultCode": 1, "evolved": {
        "afterRarity": 4, "afterScore": 2000, "beforeRarity": 3, "beforeScore": 1500, "cardMstId": 3101,
        "experience": 0, "level": 1, "passiveSkillLevel": 2, "skillExperience": 40, "specialSkillLevel": 3,
        "effect": "sparkle"}}},
    "/api/card/refill": {"refill": {"refillNum": 5, "price": 50}},
    "/api/card/sell": {"resultCode": 1, "proceeds": 300, "medal": 9000},
    "/api/mission/prepare_puzzle": {"preparePuzzle": dict(
        PREPARE_COMMON, stageScore=9000, stage=STAGE_MISSIONS["stage"],
        secretMission=[{"stageId": 5, "missionId": 2, "actionData": "0/3", "isFirstPlay": 1, "isOpen": 1}],
        puzzleItem=[{"itemMstId": 21, "itemCategory": 3, "itemNum": 2}])},
    "/api/score_attack/prepare_puzzle": {"preparePuzzle": dict(PREPARE_COMMON, totalScore=UINT64_MAX)},
    "/api/event/get_holding_event": {"getHoldingEvent": dict(
        PREPARE_COMMON, eventId=77, eventType=1,
        userMission={"missionId": 6, "actionData": "2/4", "isClear": False, "missionNextTime": SOME_TIME + 60},
        rewardList={"normalReward": [{"missionId": 6, "rewardMstId": 31, "isClear": True}], "extraReward": []},
        rankingData={"totalScore": 1234, "rank": 8}, weeklyRankingData={"period": 2, "rank": 15},
        chanceTimeData={"value": 2, "endTime": SOME_TIME + 600, "restNum": 1},
        bonusMission={"eventId": 77, "missionId": 3, "missionTitle": "Combo 20", "isAppearing": True,
                      "missionMax": 5, "missionNextTime": SOME_TIME + 3600},
        isRankingRewardPeriod=True)},
    "/api/event/get_holding_event_tower": {"getHoldingEventTower": dict(
        PREPARE_COMMON, eventId=78, eventType=2, totalEventPoint=420,
        eventEffect=[{"memberId": 1001, "skillLv": 2, "effect": 10, "bonusEffect": 5, "bonusAreaId": 3}],
        userMissionList=[{"missionId": 4, "actionData": "1/2", "isClear": True, "step": 7}],
        hardModeMissionList=[{"areaId": 3, "isCompleteHard": False, "stepNumClearHard": 2, "stepNumMaxHard": 9,
                              "isHard": True}],
        puzzleItem=[{"itemMstId": 22, "itemNum": 1}])},
    "/api/mission/push_start_button": {"pushStartButton": START_ANSWER},
    "/api/event/push_start_button": {"pushStartButton": dict(START_ANSWER, crossVoiceData={})},
    "/api/score_attack/push_start_button": {"pushStartButton": START_ANSWER},
    "/api/event/push_start_button_tower": {"pushStartButtonTower": START_ANSWER},
    "/api/puzzle_middle/encore": {"encore": True, "jewel": 5},
    "/api/global/get_maintenance_countdown": {"getMaintenanceCountdown": {
        "isSoon": True, "expiredTime": SOME_TIME + 1800, "message": "Maintenance at 15:00"}},
    "/api/mission/result_puzzle": {"resultPuzzle": {
        "boostCount": 2, "additionalExpHeart": 1,
        "miniEvent": [{"eventId": 4, "playScore": 2 ** 33, "beforeScore": 10, "afterScore": 2 ** 33 + 10,
                       "rewardIdList": [1]}],
        "member": [{"memberId": 1001, "memberLevel": 12, "memberLimitBreak": 1, "experience": 800, "isNew": True,
                    "experienceNext": 1000, "skillActiveLevel": 3}],
        "result": {"rankPoint": 30, "isHighScoreFlag": True, "rewardItem": [5, 6], "star": 2},
        "mission": {"isUpdateDaily": True, "dailyCampaign": {"type": 1},
                    "daily": [{"isClear": True, "actionData": "1/1", "missionId": 8, "dailyStar": 1}],
                    "stage": {"missionNeed": 2 ** 40, "missionProgress": 3, "isFirstClear": True}},
        "openSecretMission": [{"stageId": 3, "missionId": 9}],
        "tutorialData": {"process": 4, "isStageClear": True},
        "treasureList": [{"itemMstId": 7, "num": 2, "itemName": "gem", "itemCategory": 6}],
        "replay": "none",
    }},
    "/api/score_attack/result_puzzle": {"resultPuzzle": {
        "isUpdateDaily": False, "scoreAttack": {"score": 5000, "totalScore": UINT64_MAX,
                                                "scoreReward": [{"totalScore": ABOVE_63_BITS, "rewardMstId": 3}]},
        "mission": [], "member": []}},
    "/api/event/result_event_mission": {"resultEventMission": {
        "eventData": {"member": [{"effect": 10}, {"effect": 0}, {"effect": 5}, {"effect": 20}],
                      "macaron": {"memberBonus": 15, "baseMacaron": 100, "resultMacaron": 130, "chanceTimeRate": 150,
                                  "isExtraPeriod": True},
                      "eventResult": [{"missionId": 1, "macaron": {"before": 3, "after": 5}, "isClear": True}],
                      "bonusResult": [{"missionId": 2, "macaron": {"after": 1}, "rewardId": 4}]},
        "mission": [{"missionId": 8}], "dailyCampaign": {"type": 3},
        "miniEvent": [{"eventId": 4, "playScore": 400, "beforeScore": 800, "afterScore": 1200, "rewardIdList": [1]}]}},
    "/api/event/result_event_tower_mission": {"resultEventTowerMission": {
        "eventData": {"member": [{"effect": 1}, {"effect": 1}, {"effect": 1}, {"effect": 0}], "missionId": 6,
                      "stage": {"missionNeed": 10, "progressBase": 2, "missionProgress": 7, "missionEffectValue": 1,
                                "baseStep": 1, "clearStepList": [1, 2], "isAreaCompleteShow": True,
                                "completeItemName": "crown", "isHard": True}},
        "totalEventPoint": 320, "eventPointEffectValue": 20,
        "treasureList": [{"itemMstId": 7, "num": 100, "itemName": "deed", "itemCategory": 9},
                         {"itemMstId": 7, "num": 100, "itemName": "deed", "itemCategory": 9},
                         {"itemMstId": 8, "num": 300, "itemName": "deed", "itemCategory": 9}],
        "miniEvent": [{"eventId": 4, "playScore": 600, "beforeScore": 1000, "afterScore": 1600, "rewardIdList": []}]}},
    "/api/team_formation/get_scene_team_formation": {"getSceneTeamFormation": {
        "team": [{"teamNo": 1, "teamName": "A", "centerId": 1001, "support1Id": 1002, "support2Id": 1003}],
        "member": [{"memberId": 1001, "memberLevel": 12, "limitLevel": 40, "nextExperience": 200, "isNew": True,
                    "skillActiveComa": 3, "favorite": 1}],
        "cardDeck": [{"teamNo": 1, "positionId": 0, "slotId": 2, "userCardId": 501}]}},
    "/api/team_formation/change_user_member": {"result": True},
    "/api/team_formation/set_member_card": {"result": True, "deckCount": 3},
    "/api/team_formation/update_new_member_flag_clear": {"result": False},
    "/api/team_formation/change_team_name": {"changeTeamName": "ErrorWard"},
    "/api/team_formation/get_helper_member": {"getHelperMember": {"supportMasterId": 1002,
                                                                 "supportDataId": ABOVE_32_BITS - 2 ** 31}},
    "/api/team_formation/set_helper_member": {"setHelperMember": True},
    "/api/tutorial/get_user_tutorial_data": {"getUserTutorialData": {"process": 2, "isClear": False,
                                                                     "isStageClear": True}},
    "/api/team_formation/limit_break_member_level": {"limitBreakMemberLevel": 50},
    "/api/team_formation/update_center_skill": {"updateCenterSkill": {"level": 3, "coma": 2, "totalComa": 12}},
    "/api/team_formation/use_member_levelup_ticket": {"useMemberLevelUpTicket": {
        "isLevelUp": True, "member": [{"memberId": 1001, "memberLevel": 13, "experienceNext": 1200}],
        "userItem": {"itemId": 40, "itemCategory": 9, "itemNum": 2}}},
}


def sample_answer(command):
    """The api_answer command for the path's sample, with the command's other keys kept."""
    path = command["path"]
    if path not in SAMPLES:
        raise KeyError("no sample answer for %s" % path)
    script = {key: value for key, value in command.items() if key not in ("cmd", "without", "with")}
    script["payload"] = reshaped(SAMPLES[path], command.get("without", []), command.get("with", {}))
    return script


def reshaped(payload, without, added):
    """The payload with the members of its one answer object changed; the sample itself stays as it is."""
    if not without and not added:
        return payload
    (name, answer), = payload.items()
    answer = {key: value for key, value in answer.items() if key not in without}
    answer.update(added)
    return {name: answer}


def register(router, commands, context):
    api_answer = commands["api_answer"]
    commands["api_sample"] = lambda command: api_answer(sample_answer(command))
    commands["api_sample_paths"] = lambda command: {"paths": sorted(SAMPLES)}
