#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Cards {

// "UIPopupMemberLvUp" of "Common/MemberInfomation": the level-up popup's contents, the level and score
// before and after over their bars, the ticket with the counts held and chosen between minus and plus.
class UIPopupMemberLvUpTemplate {
public:
    static constexpr float Width = 600.0f;
    // Seconds a plus or minus is held before it repeats.
    static constexpr float LongPressTime = 0.5f;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Cards
