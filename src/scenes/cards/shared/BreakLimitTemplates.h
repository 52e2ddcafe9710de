#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::UI::MemberInfomation::BreakLimit {

// The cap break's templates of "Common/MemberInfomation": "UIPopupBreakLimitLevel", the confirm's
// contents (the cap and the score before and after, the gold needed against the gold held, the support
// skill's description and its level and effect lines before and after), and "UILevelCapOpen", the new
// cap over a shade with its close.
class BreakLimitTemplates {
public:
    static constexpr float Width = 600.0f;

    static std::shared_ptr<Engine::Template> MakePopup();
    static std::shared_ptr<Engine::Template> MakeResult();
};

}  // namespace Brevant::UI::MemberInfomation::BreakLimit
