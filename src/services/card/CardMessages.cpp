#include "services/card/CardMessages.h"

#include <utility>

#include "foundation/text/CompositeFormat.h"

namespace Brevant::Data::TypeMap {

std::string CardStrength::BaseCard::ToString() const {
    return Solvane::CompositeFormat::Format(
        "afterExperience: {0}, afterLevel: {1}, afterScore: {2}, beforeExperience: {3}, beforeLevel: {4}, "
        "beforeScore: {5}",
        afterExperience, afterLevel, afterScore, beforeExperience, beforeLevel, beforeScore);
}

std::string CardEvolution::Evolved::ToString() const {
    return Solvane::CompositeFormat::Format(
        "afterRarity: {0},afterScore: {1}, beforeRarity: {2}, beforeScore: {3}, cardMstId: {4}, experience: "
        "{5}, "
        "level: {6}, passiveSkillLevel: {7}, skillExperience: {8}, specialSkillLevel: {9}",
        afterRarity, afterScore, beforeRarity, beforeScore, cardMstId, experience, level, passiveSkillLevel,
        skillExperience, specialSkillLevel);
}

CardLimit::CardLimitReq::CardLimitReq(std::string version, std::int32_t jewels)
    : clientVersion(std::move(version)), jewelNum(jewels) {
    stampNow();
}

}  // namespace Brevant::Data::TypeMap
