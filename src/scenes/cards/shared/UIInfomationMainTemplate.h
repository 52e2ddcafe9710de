#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace Brevant::UI::MemberInfomation {

// "UIInfomationMain" of "Common/MemberInfomation": the member information panel over a shade that
// takes the screen's touches, laid out for the reference portrait screen.
class UIInfomationMainTemplate {
public:
    static constexpr const char* Directory = "Common/MemberInfomation";

    static std::shared_ptr<Engine::Template> Make();
    // The panel with the growth popups it opens, for the screens that open it.
    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::UI::MemberInfomation
