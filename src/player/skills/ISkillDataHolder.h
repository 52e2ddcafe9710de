#pragma once

#include <string>

#include "foundation/defines/SkillDefine.h"
#include "player/skills/EffectData.h"

namespace Brevant::App::ClientData {

// What the board reads of an active skill, a member's center skill or a card's special skill alike.
class ISkillDataHolder {
public:
    virtual ~ISkillDataHolder() = default;

    virtual Scenes::Puzzle::SkillDefine::Category Category() const = 0;
    virtual Scenes::Puzzle::SkillDefine::ESkillType SkillType() const = 0;
    virtual const Scenes::Puzzle::EffectData& SkillConfig() const = 0;
    virtual std::string BinaryMap() const = 0;
    virtual std::string Name() const = 0;
};

}  // namespace Brevant::App::ClientData
