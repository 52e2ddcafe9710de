#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::UI::MemberInfomation::Skillup {

// "UIPopupSkillUp" of "Common/MemberInfomation": the center-skill confirm's contents, the level reached
// out of the top, the description, the level and effect lines before and after, the experience bars
// with their arrow, and the ticket spent with the count held.
class UIPopupSkillUpTemplate {
public:
    static constexpr float Width = 600.0f;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::UI::MemberInfomation::Skillup
