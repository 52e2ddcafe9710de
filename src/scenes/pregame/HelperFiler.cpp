/*
 * Filters helpers by two maps of flags, one by character and one by support-skill kind; a helper
 * is kept only when both show it. The constructor fills the maps from the master table and the
 * skill enum, and the setters then change or replace them.
 */
#include "scenes/pregame/HelperFiler.h"

#include <utility>

#include "storage/master/MemberMasterTables.h"

namespace Brevant::App::PreGame {
namespace {

constexpr std::int32_t LastSkillType = static_cast<std::int32_t>(HelperFiler::SkillType::CreateScoreBomb);

template <class Key>
bool shown(const std::map<Key, bool>& filter, Key key) {
    const auto found = filter.find(key);
    return found != filter.end() && found->second;
}

}  // namespace

HelperFiler::HelperFiler() {
    for (const auto* personal :
         Data::TypeMap::MasterData::MemberMasterTables::Current().personals.GetAllList()) {
        memberFilter[personal->personalMstId] = true;
    }
    // Counts through the kinds from 0 to LastSkillType; a kind numbered above it gets no entry and
    // stays hidden until it is set.
    for (std::int32_t type = 0; type <= LastSkillType; ++type) {
        skillFilter[static_cast<SkillType>(type)] = true;
    }
}

std::vector<HelperFiler::HelperPtr> HelperFiler::Filter(const std::vector<HelperPtr>& helpers) const {
    std::vector<HelperPtr> kept;
    for (const HelperPtr& helper : helpers) {
        if (shown(memberFilter, static_cast<std::int32_t>(helper->PersonalType())) &&
            shown(skillFilter, helper->PassiveSkill().Type())) {
            kept.push_back(helper);
        }
    }
    return kept;
}

// Turns on the entries present now. A character that SetMemberFilter left out is not added back.
void HelperFiler::Reset() {
    for (auto& [personal, isShown] : memberFilter) {
        isShown = true;
    }
    for (auto& [type, isShown] : skillFilter) {
        isShown = true;
    }
}

std::vector<Common::Utility::Pair<HelperFiler::SkillType, bool>> HelperFiler::EnableFlagSkills() const {
    std::vector<Common::Utility::Pair<SkillType, bool>> flags;
    for (const auto& [type, isShown] : skillFilter) {
        flags.emplace_back(type, isShown);
    }
    return flags;
}

}  // namespace Brevant::App::PreGame
