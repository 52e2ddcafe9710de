#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/defines/SkillDefine.h"
#include "player/skills/EffectData.h"
#include "player/skills/SkillEffectText.h"

namespace Brevant::App::ClientData {

// The information lines of a center or special skill, from the message catalog: the gauge it needs,
// then what it does on the board by its kind.
class ActiveSkillEffectTexts {
public:
    struct Skill {
        Scenes::Puzzle::SkillDefine::Category category;
        Scenes::Puzzle::SkillDefine::ESkillType type;
        std::int32_t needNum;
        // A skill without a definition shows only its gauge.
        const std::optional<Scenes::Puzzle::EffectData>& effect;
        // Names the skill's class in the warning about a kind without a line.
        std::string_view className;
    };

    static std::vector<SkillEffectText> Create(const Skill& skill);

private:
    static void addKindLine(const Skill& skill, std::vector<SkillEffectText>& lines);
};

}  // namespace Brevant::App::ClientData
