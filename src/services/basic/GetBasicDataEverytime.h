#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/basic/BasicDataRecords.h"
#include "services/boost/FollowerBoostRecords.h"
#include "services/daily/DailyMissionRecord.h"
#include "services/notice/OpenNoticeMessages.h"

namespace Brevant::Data::TypeMap::Basic::Everytime {

struct BasicData {
    std::int32_t actionNormal = 0;  // hearts
    std::uint64_t medal = 0;
    std::int32_t cardRefill = 0;  // card box expansions bought

    SOLVANE_RECORD(BasicData, actionNormal, medal, cardRefill)
};

struct Daily {
    std::int32_t userRank = 0;
    std::int32_t missionId = 0;
    std::string actionData;
    bool isClear = false;

    SOLVANE_RECORD(Daily, userRank, missionId, actionData, isClear)
};

struct UserMission {
    DailyMissionCampaign dailyCampaign;
    std::vector<Daily> daily;

    SOLVANE_RECORD(UserMission, dailyCampaign, daily)
};

struct Banner {
    std::int32_t noticeId = 0;
    std::string bannerAssetBundleId;  // the banner's picture
    std::int32_t priority = 0;

    SOLVANE_RECORD(Banner, noticeId, bannerAssetBundleId, priority)
};

// One jewel pass.
struct TundrelPassportRecord {
    std::int32_t issuingResult = 0;  // 1 opens the pass popup
    std::string amenityLabel;
    Solvane::DateTime ticketStartDatetime;
    Solvane::DateTime ticketEndDatetime;
    std::int32_t validDays = 0;
    std::int32_t allowNextPurchase = 0;
    std::int32_t amount = 0;
    std::string assetBundleName;
    std::string resourceName;

    SOLVANE_RECORD(TundrelPassportRecord, issuingResult, amenityLabel, ticketStartDatetime, ticketEndDatetime,
                   validDays, allowNextPurchase, amount, assetBundleName, resourceName)
};

struct MiniEvent {
    std::int32_t eventId = 0;
    std::int64_t totalScore = 0;

    std::int64_t TotalScore() const { return totalScore; }

    SOLVANE_RECORD(MiniEvent, eventId, totalScore)
};

struct EventRankingData {
    std::int32_t eventId = 0;
    std::int32_t rank = 0;

    SOLVANE_RECORD(EventRankingData, eventId, rank)
};

// The macaron event's chance time.
struct ChanceTimeData {
    std::int32_t value = 0;
    std::int32_t valueDefault = 0;
    Solvane::DateTime endTime;
    std::int32_t restNum = 0;

    SOLVANE_RECORD(ChanceTimeData, value, valueDefault, endTime, restNum)
};

struct ExchangeData {
    bool isExchange = false;  // an exchange offer is open
    std::int32_t itemMstId = 0;
    std::string itemName;
    std::int32_t exchangeNum = 0;
    std::string pointName;

    SOLVANE_RECORD(ExchangeData, isExchange, itemMstId, itemName, exchangeNum, pointName)
};

// The summary of every visit of the home screen.
// The parts the player's model is built from are optional, so that an answer without one is told from
// one that carries it empty.
struct GetBasicDataEverytime {
    bool isHoldingMissionTreasure = false;
    std::optional<BasicData> basicData;
    std::optional<PresentData> presentData;
    std::optional<UserMission> userMission;
    std::int32_t hasLoginBonus = 0;
    std::vector<PopTitle> popTitles;
    std::optional<HelperThanks> helperThanks;  // sent with the first visit of a server day
    std::vector<Banner> homeBannerList;
    std::vector<Notice::GetPopupNotice> popupNotice;
    Record::FollowerBoost::FollowerBoostCountRecord cheeringBoost;
    std::vector<TundrelPassportRecord> tundrelPassportList;
    std::vector<MiniEvent> miniEvent;
    bool isSendableHeartFollowUser = false;
    // None when the answer leaves today's missions out.
    std::optional<std::vector<Service::DailyMission::DailyMissionRecord>> userDailyMission;
    std::vector<EventRankingData> rankingData;
    ChanceTimeData chanceTimeData;
    bool isHoldingSerialCode = false;
    std::vector<std::int32_t> serialCodeTypeList;
    ExchangeData exchangeData;

    SOLVANE_RECORD(GetBasicDataEverytime, isHoldingMissionTreasure, basicData, presentData, userMission,
                   hasLoginBonus, popTitles, helperThanks, homeBannerList, popupNotice, cheeringBoost,
                   tundrelPassportList, miniEvent, isSendableHeartFollowUser, userDailyMission, rankingData,
                   chanceTimeData, isHoldingSerialCode, serialCodeTypeList, exchangeData)
};

}  // namespace Brevant::Data::TypeMap::Basic::Everytime
