#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::HeartShop {

// The heart shop's offers with the bonuses running now, and the exchange of jewels for hearts.

struct GetHeartShopReq {
    std::int32_t shopType = 0;

    SOLVANE_RECORD(GetHeartShopReq, shopType)
};

struct HeartShopItem {
    std::int32_t itemTag = 0;  // the offer's key, sent back to exchange it
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;  // hearts given
    std::int32_t jewelNum = 0;

    SOLVANE_RECORD(HeartShopItem, itemTag, itemId, itemNum, jewelNum)
};

// Extra hearts on the offer whose itemTag is itemTargetTag.
struct CampaignItem {
    std::int32_t itemTargetTag = 0;
    std::int32_t additionValue = 0;

    SOLVANE_RECORD(CampaignItem, itemTargetTag, additionValue)
};

struct GetHeartShop {
    std::vector<HeartShopItem> itemList;
    std::vector<CampaignItem> campaignList;

    // The extra hearts a running campaign gives on the offer; 0 when none matches it.
    std::int32_t AdditionFor(const HeartShopItem& item) const;

    SOLVANE_RECORD(GetHeartShop, itemList, campaignList)
};

struct GetHeartShopRes : AppResBase {
    GetHeartShop selectShopItemList;

    SOLVANE_RECORD(GetHeartShopRes, selectShopItemList)
};

struct HeartExchangeReq : AppReqWithExecTime {
    std::int32_t shopType = 1;  // the heart shop, the only one
    std::int32_t itemTag = 0;
    std::int32_t jewelNum = 0;  // the whole jewel balance the client holds as the request is made
    std::string clientVersion;  // the master data version held

    SOLVANE_RECORD_DERIVED(HeartExchangeReq, AppReqWithExecTime, shopType, itemTag, jewelNum, clientVersion)
};

// The player after the exchange; only the hearts are read.
struct UserData {
    std::int32_t userId = 0;
    std::int32_t actionNormal = 0;
    std::int32_t actionNormalTime = 0;
    std::int32_t actionLeague = 0;
    Solvane::DateTime actionLeagueTime;
    std::int32_t gold = 0;

    SOLVANE_RECORD(UserData, userId, actionNormal, actionNormalTime, actionLeague, actionLeagueTime, gold)
};

struct GetHeartExchangeRes {
    bool result = false;  // the exchange was made
    UserData userData;

    SOLVANE_RECORD(GetHeartExchangeRes, result, userData)
};

struct HeartExchangeRes : AppResBase {
    GetHeartExchangeRes changeShopTargetItem;

    SOLVANE_RECORD(HeartExchangeRes, changeShopTargetItem)
};

}  // namespace Brevant::Data::TypeMap::HeartShop
