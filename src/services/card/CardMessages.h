#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Record.h"
#include "services/AppReqWithExecTime.h"
#include "services/AppResBase.h"
#include "services/card/CardDataRecord.h"

// The owned cards' calls: the list, strengthening, evolution, box expansion and sale.

namespace Brevant::Data::TypeMap::Card {

struct UserCardDataReq {
    std::optional<std::vector<std::int32_t>> cardIdList;  // the list call leaves it unset

    SOLVANE_RECORD(UserCardDataReq, cardIdList)
};

struct UserCardDataRes : AppResBase {
    std::vector<Record::Card::CardDataRecord> cardDataList;  // every card owned

    SOLVANE_RECORD(UserCardDataRes, cardDataList)
};

}  // namespace Brevant::Data::TypeMap::Card

namespace Brevant::Data::TypeMap::CardStrength {

struct CardStrengthDataReq {
    std::int32_t baseCardId = 0;
    std::vector<std::int32_t> materialIdList;  // the owned cards consumed

    SOLVANE_RECORD(CardStrengthDataReq, baseCardId, materialIdList)
};

struct CardStrengthDataByItemReq : AppReqWithExecTime {
    std::int32_t baseCardId = 0;
    std::int32_t num = 0;  // strengthening items used

    SOLVANE_RECORD_DERIVED(CardStrengthDataByItemReq, AppReqWithExecTime, baseCardId, num)
};

// The strengthened card before and after.
struct BaseCard {
    std::int32_t afterExperience = 0;
    std::int32_t afterLevel = 0;
    std::int32_t afterScore = 0;
    std::int32_t beforeExperience = 0;
    std::int32_t beforeLevel = 0;
    std::int32_t beforeScore = 0;

    // For log lines.
    std::string ToString() const;

    SOLVANE_RECORD(BaseCard, afterExperience, afterLevel, afterScore, beforeExperience, beforeLevel,
                   beforeScore)
};

struct Enhance {
    std::int32_t resultCode = 0;
    std::optional<BaseCard> baseCard;  // none ends the page in the logout notice

    SOLVANE_RECORD(Enhance, resultCode, baseCard)
};

// Strengthening by items answers as strengthening by cards does.
using EnhanceByItem = Enhance;

struct CardStrengthDataRes : AppResBase {
    Enhance enhance;

    SOLVANE_RECORD(CardStrengthDataRes, enhance)
};

struct CardStrengthDataByItemRes : AppResBase {
    EnhanceByItem enhanceByItem;

    SOLVANE_RECORD(CardStrengthDataByItemRes, enhanceByItem)
};

}  // namespace Brevant::Data::TypeMap::CardStrength

namespace Brevant::Data::TypeMap::CardEvolution {

struct CardEvolutionDataReq {
    std::int32_t baseCardId = 0;
    std::int32_t materialId = 0;  // the second copy consumed

    SOLVANE_RECORD(CardEvolutionDataReq, baseCardId, materialId)
};

// The evolved card.
struct Evolved {
    std::int32_t afterRarity = 0;
    std::int32_t afterScore = 0;
    std::int32_t beforeRarity = 0;
    std::int32_t beforeScore = 0;
    std::int32_t cardMstId = 0;  // of the evolved form
    std::int32_t experience = 0;
    std::int32_t level = 0;
    std::int32_t passiveSkillLevel = 0;
    std::int32_t skillExperience = 0;
    std::int32_t specialSkillLevel = 0;

    // For log lines.
    std::string ToString() const;

    SOLVANE_RECORD(Evolved, afterRarity, afterScore, beforeRarity, beforeScore, cardMstId, experience, level,
                   passiveSkillLevel, skillExperience, specialSkillLevel)
};

struct Evolve {
    std::int32_t resultCode = 0;
    std::optional<Evolved> evolved;  // none ends the page in the logout notice

    SOLVANE_RECORD(Evolve, resultCode, evolved)
};

struct CardEvolutionDataRes : AppResBase {
    Evolve evolve;

    SOLVANE_RECORD(CardEvolutionDataRes, evolve)
};

}  // namespace Brevant::Data::TypeMap::CardEvolution

namespace Brevant::Data::TypeMap::CardLimit {

// Buys more room in the card box. Stamped when it is made, not when it is posted.
struct CardLimitReq : AppReqWithExecTime {
    std::string clientVersion;  // the master data version held
    std::int32_t jewelNum = 0;  // the price the player accepted

    CardLimitReq() = default;
    CardLimitReq(std::string version, std::int32_t jewels);

    SOLVANE_RECORD_DERIVED(CardLimitReq, AppReqWithExecTime, clientVersion, jewelNum)
};

struct Refill {
    std::int32_t resultCode = 0;
    std::int32_t refillNum = 0;  // places bought so far, this purchase included

    SOLVANE_RECORD(Refill, resultCode, refillNum)
};

struct CardLimitRes : AppResBase {
    Refill refill;

    SOLVANE_RECORD(CardLimitRes, refill)
};

}  // namespace Brevant::Data::TypeMap::CardLimit

namespace Brevant::Data::TypeMap::CardSell {

struct UserCardSellReq {
    std::vector<std::int32_t> targetIdList;  // the owned cards sold

    UserCardSellReq() = default;
    explicit UserCardSellReq(const std::vector<std::int32_t>& cardIds) : targetIdList(cardIds) {}

    SOLVANE_RECORD(UserCardSellReq, targetIdList)
};

// The two members come at the top of the answer, with no payload record around them.
struct UserCardSellRes : AppResBase {
    std::int32_t resultCode = 0;
    std::int32_t proceeds = 0;  // medals received

    SOLVANE_RECORD(UserCardSellRes, resultCode, proceeds)
};

}  // namespace Brevant::Data::TypeMap::CardSell
