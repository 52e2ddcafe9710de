#pragma once

#include <cstdint>
#include <vector>

#include "storage/master/CardMasters.h"

namespace Brevant::Scenes::Cards {

// What the strengthening screen shows of the base card before anything is sent: the client's own
// estimate, which the server's answer replaces.
struct CardStrengthAfterStatus {
    std::int32_t level = 0;
    float experienceRate = 0.0f;  // 0 to 1 through the preview level
    std::int32_t score = 0;
    bool isAfterLevelMax = false;
};

// The base card and what is given to it, with the three tables as the page read them once.
struct CardStrengthPreviewInput {
    using RarityRows = std::vector<Data::TypeMap::MasterData::CardRarityMst>;
    using ExperienceRows = std::vector<Data::TypeMap::MasterData::CardExperienceMst>;

    std::int32_t baseLevel = 0;
    std::int32_t baseExperience = 0;  // gathered within the current level
    std::int32_t baseRarity = 0;
    std::int32_t baseCardScore = 0;  // the card row's base score
    std::vector<std::int32_t> materialRarities;
    std::int32_t useTicket = 0;
    std::int32_t strengthItemExp = 0;
    const RarityRows* rarities = nullptr;
    // By position: the row at p is level p + 1's, needing `experience` from level p.
    const ExperienceRows* experiences = nullptr;
};

// Materials give their rarity row's experience, tickets their configured amount; levels are climbed
// through the table's rows until the rarity's cap or the table's end, whichever comes first, and the
// excess over the cap is dropped. A row needing nothing shows a full gauge. The score is the card's
// base score times the preview level's growth rate in per mille, floored exactly in 64 bits.
CardStrengthAfterStatus getAfterStatus(const CardStrengthPreviewInput& input);

// The score of a card row's base score at a growth rate in per mille, floored.
std::int32_t ScoreAtGrowthRate(std::int32_t baseScore, std::int32_t scoreGrowthRate);

}  // namespace Brevant::Scenes::Cards
