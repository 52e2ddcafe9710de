/*
 * Builds a display card from a master id by looking up its rows in the current card tables and
 * deriving level, score and progress. The main constructor runs init, which starts the card at
 * level 1; SetMaxLevel can then raise it to the cap. The rows found at construction are kept for
 * later score and skill calls, while growth rates and caps are read from the tables at each call.
 */
#include "player/cards/OtherCard.h"

#include <cmath>

#include "player/cards/CardLevelProgress.h"
#include "storage/master/CardMasterTables.h"

namespace Brevant::App::ClientData {

using Data::TypeMap::MasterData::CardMasterTables;
using Data::TypeMap::MasterData::CardPersonalMst;

OtherCard::OtherCard(std::int64_t cardMstId, bool hasCard) : cardMstId(cardMstId) {
    init(hasCard);
}

// The unused integer only selects this overload. Level, score, progress, skills and personal rows
// keep their defaults, so level is 0 here, not 1.
OtherCard::OtherCard(std::int64_t cardMstId, std::int32_t /*dummy*/)
    : cardMstId(cardMstId), cardMst(CardMasterTables::Current().cards.GetSingleData(cardMstId)) {
    if (cardMst) {
        rare = cardMst->rarity;
    }
}

void OtherCard::init(bool hasCard) {
    const CardMasterTables& tables = CardMasterTables::Current();
    cardMst = tables.cards.GetSingleData(cardMstId);
    if (cardMst) {
        // An id of 0 is not looked up, which leaves the skill pointer null.
        if (hasCard && cardMst->specialSkillMstId != 0) {
            cardSpecialSkillMst = tables.specialSkills.GetSingleData(cardMst->specialSkillMstId);
        }
        if (hasCard && cardMst->passiveSkillMstId != 0) {
            cardPassiveSkillMst = tables.passiveSkills.GetSingleData(cardMst->passiveSkillMstId);
        }
        const std::int32_t personalId = cardMst->cardPersonalId;
        cardPersonalList = tables.personals.GetData(
            [personalId](const CardPersonalMst& row) { return row.cardPersonalId == personalId; });
        rare = cardMst->rarity;
        score = cardMst->score;
    } else {
        rare = 1;
        score = 0;
    }
    level = 1;
    experience = 0;
    // The cap depends on rare, and the progress on level, levelMax and experience, so these steps
    // must stay last and in this order.
    levelMax = levelCap();
    expProgress = progressAtLevel();
}

void OtherCard::SetMaxLevel() {
    level = levelCap();
    score = GetCardLevelScore(level);
    expProgress = 1.0f;
}

// The rate is in thousandths: a score of 1235 at rate 1501 gives 1853735, then 1853.735, and so
// 1853.
std::int32_t OtherCard::GetCardLevelScore(std::int32_t atLevel) const {
    const auto rate = CardMasterTables::Current().experiences.GetSingleData(atLevel);
    if (!cardMst || !rate) {
        return 0;
    }
    // A 32-bit product, as the server computes it, then a single-precision thousandth rounded down.
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(cardMst->score) *
                                                   static_cast<std::uint32_t>(rate->scoreGrowthRate));
    return static_cast<std::int32_t>(std::floor(static_cast<float>(product) / 1000.0f));
}

std::optional<SpecialSkill> OtherCard::GetSpecialSkill() const {
    if (!cardSpecialSkillMst) {
        return std::nullopt;
    }
    return SpecialSkill(cardSpecialSkillMst->cardSpecialSkillMstId, rare, 0);
}

std::int32_t OtherCard::levelCap() const {
    return CardLevelProgress::LevelCap(rare);
}

float OtherCard::progressAtLevel() const {
    return CardLevelProgress::Progress(level, levelMax, experience);
}

}  // namespace Brevant::App::ClientData
