#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "assets/loaders/LoadSpriteBase.h"
#include "storage/master/MemberMasters.h"

namespace Brevant::Core::Manager {

// The second picture of a leader skill's cut-in, by member id.
class SkillCenterCutInImageB : public LoadSpriteBase<std::int32_t> {
public:
    using LoadSpriteBase::LoadSprite;
    void LoadSprite(const Data::TypeMap::MasterData::MemberMst& member, SpriteCallback onLoad) {
        LoadSprite(member.memberMstId, std::move(onLoad));
    }

protected:
    std::string directoryName() const override { return "skillcutinimageb"; }
};

}  // namespace Brevant::Core::Manager
