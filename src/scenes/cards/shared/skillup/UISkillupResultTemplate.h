#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::UI::MemberInfomation::Skillup {

// "UISkillUpResult" of "Common/MemberInfomation": the center-skill result over a shade that takes the
// screen's touches: the member's small picture and names, the skill's explanation, its level and
// experience bar with the percent or the top's mark, the success or level-up mark, the effect lines
// before and after, and the close buttons.
class UISkillupResultTemplate {
public:
    // Seconds the count-up lasts.
    static constexpr float CountUpSeconds = 1.5f;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::UI::MemberInfomation::Skillup
