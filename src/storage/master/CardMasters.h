#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Record.h"
#include "foundation/time/DateTime.h"
#include "storage/master/MasterDataTable.h"
#include "storage/records/PrimaryRecord.h"
#include "storage/records/RecordKey.h"

namespace Brevant::Data::TypeMap::MasterData {

// The card master tables: cards at each rarity stage, their categories, levels, rarities, skills and
// the collection-book rewards.

// One card at one rarity stage; the stages of one card share cardBaseId.
struct CardMst : PrimaryRecord<CardMst, std::int64_t> {
    std::int64_t cardMstId = 0;
    std::int32_t cardBaseId = 0;
    std::string cardName;
    std::int32_t cardType = 0;
    std::int32_t categoryBig = 0;
    std::int32_t categorySmall = 0;
    std::int32_t cardPersonalId = 0;
    std::int32_t rarity = 0;
    std::int32_t minRarity = 0;
    std::int32_t maxRarity = 0;
    std::int32_t score = 0;
    std::int32_t price = 0;
    std::int32_t incExperience = 0;
    std::int32_t passiveSkillMstId = 0;
    std::int32_t specialSkillMstId = 0;
    Solvane::DateTime createdTime;
    Solvane::DateTime updatedTime;

    SOLVANE_RECORD(CardMst, cardMstId, cardBaseId, cardName, cardType, categoryBig, categorySmall,
                   cardPersonalId, rarity, minRarity, maxRarity, score, price, incExperience,
                   passiveSkillMstId, specialSkillMstId, createdTime, updatedTime)
    SOLVANE_PRIMARY_KEY(CardMst, cardMstId)
};
class CardMstTable : public MasterDataTable<CardMst> {};

// The titles of the collection book's big and small categories.
struct CardCategoryMst : PrimaryRecord<CardCategoryMst, std::int32_t> {
    std::int32_t cardCategoryMstId = 0;
    std::int32_t categoryBig = 0;
    std::int32_t categorySmall = 0;
    std::string title;

    SOLVANE_RECORD(CardCategoryMst, cardCategoryMstId, categoryBig, categorySmall, title)
    SOLVANE_PRIMARY_KEY(CardCategoryMst, cardCategoryMstId)
};
class CardCategoryMstTable : public MasterDataTable<CardCategoryMst> {};

// One row per card level from level 1; scoreGrowthRate is in thousandths.
struct CardExperienceMst : PrimaryRecord<CardExperienceMst, std::int32_t> {
    std::int32_t level = 0;
    std::int32_t experience = 0;
    std::int32_t scoreGrowthRate = 0;
    Solvane::DateTime createdTime;
    Solvane::DateTime updatedTime;

    SOLVANE_RECORD(CardExperienceMst, level, experience, scoreGrowthRate, createdTime, updatedTime)
    SOLVANE_PRIMARY_KEY(CardExperienceMst, level)
};
class CardExperienceMstTable : public MasterDataTable<CardExperienceMst> {};

// A passive card skill: when it fires (conditionType) and what it gives (effectType).
struct CardPassiveSkillMst : PrimaryRecord<CardPassiveSkillMst, std::int32_t> {
    std::int32_t cardPassiveSkillMstId = 0;
    std::int32_t skillLevel = 0;
    std::string name;
    std::string explanation;
    std::int32_t conditionType = 0;
    std::int32_t conditionTypeOption = 0;
    std::int64_t conditionTarget = 0;
    std::int32_t effectType = 0;
    std::int32_t effectArithmeticType = 0;
    std::int32_t effectNum = 0;
    Solvane::DateTime createdTime;
    Solvane::DateTime updatedTime;

    SOLVANE_RECORD(CardPassiveSkillMst, cardPassiveSkillMstId, skillLevel, name, explanation, conditionType,
                   conditionTypeOption, conditionTarget, effectType, effectArithmeticType, effectNum,
                   createdTime, updatedTime)
    SOLVANE_PRIMARY_KEY(CardPassiveSkillMst, cardPassiveSkillMstId)
};
class CardPassiveSkillMstTable : public MasterDataTable<CardPassiveSkillMst> {};

// The characters that fit the cards of one character group.
struct CardPersonalMst : PrimaryRecord<CardPersonalMst, std::int32_t> {
    std::int32_t cardPersonalMstId = 0;
    std::int32_t cardPersonalId = 0;
    std::int32_t personalMstId = 0;
    Solvane::DateTime createdTime;
    Solvane::DateTime updatedTime;

    SOLVANE_RECORD(CardPersonalMst, cardPersonalMstId, cardPersonalId, personalMstId, createdTime,
                   updatedTime)
    SOLVANE_PRIMARY_KEY(CardPersonalMst, cardPersonalMstId)
};
class CardPersonalMstTable : public MasterDataTable<CardPersonalMst> {};

// One row per rarity, keyed by the rarity itself.
struct CardRarityMst : PrimaryRecord<CardRarityMst, std::int32_t> {
    std::int32_t cardRarityMstId = 0;
    std::int32_t maxLevel = 0;
    std::int32_t price = 0;
    std::int32_t incExperience = 0;
    Solvane::DateTime createdTime;
    Solvane::DateTime updatedTime;

    SOLVANE_RECORD(CardRarityMst, cardRarityMstId, maxLevel, price, incExperience, createdTime, updatedTime)
    SOLVANE_PRIMARY_KEY(CardRarityMst, cardRarityMstId)
};
class CardRarityMstTable : public MasterDataTable<CardRarityMst> {};

// A card's special skill at one level; the key is also the skill id.
struct CardSpecialSkillMst : PrimaryRecord<CardSpecialSkillMst, std::int32_t> {
    std::int32_t cardSpecialSkillMstId = 0;
    std::int32_t skillLevel = 0;
    std::int32_t type = 0;
    std::string name;
    std::string explanation;
    std::int32_t coolTime = 0;
    std::string effectData;
    std::string binaryMap;
    Solvane::DateTime createdTime;
    Solvane::DateTime updatedTime;

    SOLVANE_RECORD(CardSpecialSkillMst, cardSpecialSkillMstId, skillLevel, type, name, explanation, coolTime,
                   effectData, binaryMap, createdTime, updatedTime)
    SOLVANE_PRIMARY_KEY(CardSpecialSkillMst, cardSpecialSkillMstId)
};
class CardSpecialSkillMstTable : public MasterDataTable<CardSpecialSkillMst> {};

// Never downloaded and never read; the table exists all the same.
struct SceneCardMst : PrimaryRecord<SceneCardMst, std::int32_t> {
    std::int32_t cardMstId = 0;
    std::int32_t cardUniqueId = 0;
    std::string cardName;

    SOLVANE_RECORD(SceneCardMst, cardMstId, cardUniqueId, cardName)
    SOLVANE_PRIMARY_KEY(SceneCardMst, cardMstId)
};
class SceneCardMstTable : public MasterDataTable<SceneCardMst> {};

// The rewards of the card collection book, by collected count.
struct CollectionRewardMst : PrimaryRecord<CollectionRewardMst, std::int32_t> {
    std::int32_t collectionRewardMstId = 0;
    std::int32_t rewardId = 0;
    std::int32_t targetCount = 0;
    std::int32_t orderNo = 0;

    SOLVANE_RECORD(CollectionRewardMst, collectionRewardMstId, rewardId, targetCount, orderNo)
    SOLVANE_PRIMARY_KEY(CollectionRewardMst, collectionRewardMstId)
};
class CollectionRewardMstTable : public MasterDataTable<CollectionRewardMst> {};

}  // namespace Brevant::Data::TypeMap::MasterData
