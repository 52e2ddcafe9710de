#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/records/Pair.h"
#include "player/Helper.h"
#include "player/skills/SupportSkill.h"

namespace Brevant::App::PreGame {

// The pre-game's helper filter: which characters and which support-skill kinds are shown. Everything
// starts shown; a character or kind missing from its map is hidden.
class HelperFiler {
public:
    using SkillType = ClientData::SupportSkill::EffectType;
    using HelperPtr = std::shared_ptr<ClientData::Helper>;

    // Every character of the character table and every support-skill kind, all shown.
    HelperFiler();

    // The helpers both maps show, in their order.
    std::vector<HelperPtr> Filter(const std::vector<HelperPtr>& helpers) const;
    void SetSelectMember(std::int32_t personalMstId, bool isSelect) {
        memberFilter[personalMstId] = isSelect;
    }
    void ToggleSkill(SkillType passiveSkillType, bool isOn) { skillFilter[passiveSkillType] = isOn; }
    void Reset();
    std::vector<Common::Utility::Pair<SkillType, bool>> EnableFlagSkills() const;

    const std::map<std::int32_t, bool>& MemberFilter() const { return memberFilter; }
    void SetMemberFilter(std::map<std::int32_t, bool> filter) { memberFilter = std::move(filter); }
    const std::map<SkillType, bool>& SkillFilter() const { return skillFilter; }
    void SetSkillFilter(std::map<SkillType, bool> filter) { skillFilter = std::move(filter); }

private:
    std::map<std::int32_t, bool> memberFilter;
    std::map<SkillType, bool> skillFilter;
};

}  // namespace Brevant::App::PreGame
