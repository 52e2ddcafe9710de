#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "player/skills/SpecialSkill.h"
#include "storage/master/CardMasters.h"

namespace Brevant::App::ClientData {

// A card known only by its master id (a reward, another player's card, a collection-book entry), shown
// from the master tables at level 1 or at its level cap. It is never sent to the server.
class OtherCard {
public:
    using CardRow = Data::TypeMap::MasterData::CardMst;
    using SpecialSkillRow = Data::TypeMap::MasterData::CardSpecialSkillMst;
    using PassiveSkillRow = Data::TypeMap::MasterData::CardPassiveSkillMst;
    using PersonalRows = Data::TypeMap::MasterData::CardPersonalMstTable::List;

    // Shown as owned, with its skills.
    explicit OtherCard(std::int64_t cardMstId) : OtherCard(cardMstId, true) {}
    // A card the player does not have shows no skills. Without a master row the card still shows, at
    // rarity 1 and score 0.
    OtherCard(std::int64_t cardMstId, bool hasCard);
    // The character screen's list reads only the row and its rarity.
    OtherCard(std::int64_t cardMstId, std::int32_t dummy);

    // At the level cap of its rarity, with that level's score and full progress.
    void SetMaxLevel();
    // The master score grown by the level's rate; 0 without the card or the level's row.
    std::int32_t GetCardLevelScore(std::int32_t level) const;
    std::int32_t GetMaxCardScore() const { return GetCardLevelScore(levelCap()); }
    // Built at the card's rarity; none without a special skill row.
    std::optional<SpecialSkill> GetSpecialSkill() const;

    std::int64_t cardMstId;
    std::int32_t slotId = 0;
    std::int32_t score = 0;
    std::int32_t level = 0;
    std::int32_t levelMax = 0;
    std::int32_t rare = 0;
    std::int32_t experience = 0;
    float expProgress = 0;
    std::int32_t specialSkillLevel = 0;
    std::shared_ptr<CardRow> cardMst;
    std::shared_ptr<SpecialSkillRow> cardSpecialSkillMst;
    std::shared_ptr<PassiveSkillRow> cardPassiveSkillMst;
    PersonalRows cardPersonalList;

private:
    void init(bool hasCard);
    // 0 when the rarity has no row.
    std::int32_t levelCap() const;
    float progressAtLevel() const;
};

}  // namespace Brevant::App::ClientData
