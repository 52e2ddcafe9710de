#pragma once

#include <optional>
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
    // Nothing when the row's definition could not be read: such a skill does nothing on the board.
    virtual const std::optional<Scenes::Puzzle::EffectData>& SkillConfig() const = 0;
    virtual std::string BinaryMap() const = 0;
    virtual std::string Name() const = 0;
};

}  // namespace Brevant::App::ClientData
