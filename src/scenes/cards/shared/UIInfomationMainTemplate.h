#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::UI::MemberInfomation {

// "UIInfomationMain" of "Common/MemberInfomation": the member information panel over a shade that
// takes the screen's touches, laid out for the reference portrait screen.
class UIInfomationMainTemplate {
public:
    static constexpr const char* Directory = "Common/MemberInfomation";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::UI::MemberInfomation
