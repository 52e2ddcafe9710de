#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/master/MasterDataTable.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::TypeMap::MasterData {

// The master tables of items and their effects, reward lines, the heart shop, store products with a
// bonus, login bonuses and player titles.

struct ItemMst : PrimaryRecord<ItemMst, std::int32_t> {
    std::int32_t itemMstId = 0;
    std::int32_t itemCategory = 0;
    std::string itemName;
    std::string itemComment;
    std::int32_t gold = 0;
    std::int32_t jewel = 0;

    SOLVANE_RECORD(ItemMst, itemMstId, itemCategory, itemName, itemComment, gold, jewel)
    SOLVANE_PRIMARY_KEY(ItemMst, itemMstId)
};
class ItemMstTable : public MasterDataTable<ItemMst> {};

// The effect of a boost item. The key is spelled with a capital I, as the server spells it, and is
// also the effect kind.
struct ItemEffectMst : PrimaryRecord<ItemEffectMst, std::int32_t> {
    std::int32_t ItemEffectMstId = 0;
    std::int32_t eventId = 0;
    std::int32_t stageMstId = 0;
    std::int32_t itemMstId = 0;
    std::string itemEffect;

    SOLVANE_RECORD(ItemEffectMst, ItemEffectMstId, eventId, stageMstId, itemMstId, itemEffect)
    SOLVANE_PRIMARY_KEY(ItemEffectMst, ItemEffectMstId)
};
class ItemEffectMstTable : public MasterDataTable<ItemEffectMst> {};

// One reward line; the lines of one rewardId form a reward. The store numbers the rows itself.
struct RewardMst : PrimaryRecord<RewardMst, std::int32_t> {
    std::int32_t primaryKey = 0;
    std::int32_t rewardId = 0;
    std::int32_t itemMstId = 0;
    std::int32_t memberMstId = 0;
    std::int64_t cardMstId = 0;
    std::int32_t num = 0;

    SOLVANE_RECORD(RewardMst, primaryKey, rewardId, itemMstId, memberMstId, cardMstId, num)
    SOLVANE_PRIMARY_KEY_AUTOINCREMENT(RewardMst, primaryKey)
};
class RewardMstTable : public MasterDataTable<RewardMst> {};

// An offer of the heart shop, matched to the server's offers by tag.
struct ShopHeartMst : PrimaryRecord<ShopHeartMst, std::int32_t> {
    std::int32_t shopHeartMstId = 0;
    std::int32_t itemTag = 0;
    std::int32_t itemId = 0;
    std::int32_t itemNum = 0;
    std::int32_t jewelNum = 0;

    SOLVANE_RECORD(ShopHeartMst, shopHeartMstId, itemTag, itemId, itemNum, jewelNum)
    SOLVANE_PRIMARY_KEY(ShopHeartMst, shopHeartMstId)
};
class ShopHeartMstTable : public MasterDataTable<ShopHeartMst> {};

// A campaign of the heart shop.
struct ShopHeartCampaignMst : PrimaryRecord<ShopHeartCampaignMst, std::int32_t> {
    std::int32_t shopHeartCampaignMstId = 0;
    std::int32_t campaignId = 0;
    std::int32_t shopTargetType = 0;
    std::int32_t itemTargetTag = 0;
    std::int32_t additionValue = 0;
    Solvane::DateTime addStartTime;
    Solvane::DateTime addEndTime;

    SOLVANE_RECORD(ShopHeartCampaignMst, shopHeartCampaignMstId, campaignId, shopTargetType, itemTargetTag,
                   additionValue, addStartTime, addEndTime)
    SOLVANE_PRIMARY_KEY(ShopHeartCampaignMst, shopHeartCampaignMstId)
};
class ShopHeartCampaignMstTable : public MasterDataTable<ShopHeartCampaignMst> {};

// A store product that carries a bonus, and the ticket-exchange pictures.
struct AmenityMst : PrimaryRecord<AmenityMst, std::int32_t> {
    std::int32_t amenityMstId = 0;
    std::string productId;
    std::int32_t itemMstId = 0;
    std::int32_t num = 0;
    std::string sendMessage;

    SOLVANE_RECORD(AmenityMst, amenityMstId, productId, itemMstId, num, sendMessage)
    SOLVANE_PRIMARY_KEY(AmenityMst, amenityMstId)
};
class AmenityMstTable : public MasterDataTable<AmenityMst> {};

// A login bonus.
struct LoginBonusMst : PrimaryRecord<LoginBonusMst, std::int32_t> {
    std::int32_t loginBonusMstId = 0;
    std::string bonusName;
    std::string description;
    std::int32_t bonusType = 0;
    std::int32_t validity = 0;
    std::int32_t validityTerm = 0;
    std::int32_t extraRewardId = 0;
    std::int32_t maxRewardNum = 0;
    std::int32_t displayType = 0;
    std::int32_t orderNo = 0;
    std::int32_t hasStoped = 0;
    std::int32_t birthdayPersonalMstId = 0;
    std::int16_t isShare = 0;
    Solvane::DateTime startTime;
    Solvane::DateTime endTime;

    // displayType: a birthday campaign's sheet says so and shows no day blocks.
    static constexpr std::int32_t DisplayTypeNormal = 0;
    static constexpr std::int32_t DisplayTypeBirthday = 1;

    // The share button shows only for a positive flag.
    bool IsShare() const { return isShare > 0; }

    SOLVANE_RECORD(LoginBonusMst, loginBonusMstId, bonusName, description, bonusType, validity, validityTerm,
                   extraRewardId, maxRewardNum, displayType, orderNo, hasStoped, birthdayPersonalMstId,
                   isShare, startTime, endTime)
    SOLVANE_PRIMARY_KEY(LoginBonusMst, loginBonusMstId)
};
class LoginBonusMstTable : public MasterDataTable<LoginBonusMst> {};

// One day's reward of a login bonus.
struct LoginBonusRewardMst : PrimaryRecord<LoginBonusRewardMst, std::int32_t> {
    std::int32_t loginBonusRewardMstId = 0;
    std::int32_t loginBonusMstId = 0;
    std::int32_t serialNo = 0;
    std::int32_t itemMstId = 0;
    std::int32_t memberMstId = 0;
    std::int64_t cardMstId = 0;
    std::int32_t rewardCategory = 0;
    std::int32_t num = 0;

    SOLVANE_RECORD(LoginBonusRewardMst, loginBonusRewardMstId, loginBonusMstId, serialNo, itemMstId,
                   memberMstId, cardMstId, rewardCategory, num)
    SOLVANE_PRIMARY_KEY(LoginBonusRewardMst, loginBonusRewardMstId)
};
class LoginBonusRewardMstTable : public MasterDataTable<LoginBonusRewardMst> {};

// A player title.
struct TitleMst : PrimaryRecord<TitleMst, std::int32_t> {
    std::int32_t titleMstId = 0;
    std::int32_t sortOrder = 0;
    std::string titleName;
    std::string explanation;
    std::string getExplanation;
    std::int32_t periodCount = 0;
    std::int32_t periodType = 0;
    std::int32_t conditionsObject = 0;
    std::int32_t targetType = 0;
    std::string targetIds;
    std::int32_t getConditions = 0;
    Solvane::DateTime displayStartTime;
    Solvane::DateTime displayEndTime;

    SOLVANE_RECORD(TitleMst, titleMstId, sortOrder, titleName, explanation, getExplanation, periodCount,
                   periodType, conditionsObject, targetType, targetIds, getConditions, displayStartTime,
                   displayEndTime)
    SOLVANE_PRIMARY_KEY(TitleMst, titleMstId)
};
class TitleMstTable : public MasterDataTable<TitleMst> {};

}  // namespace Brevant::Data::TypeMap::MasterData
