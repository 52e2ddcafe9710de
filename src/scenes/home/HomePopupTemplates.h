#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"

namespace Brevant::Scenes::Home {

// The object templates of the popups Home opens from its own set ("Home/..."): the reward result, a
// score line over the rewards' rows in a close-only frame, and the opening notice, a picture of its own
// over the screen with its hide toggle and close button; the login bonus's sheet, the popups of the page
// and the chain's notices. Laid out for the reference portrait screen.
class HomePopupTemplates {
public:
    static constexpr const char* Directory = "Home";
    static constexpr const char* NoticeHideKey = "OpenNotice_0000";
    static constexpr const char* NoticeCloseKey = "OpenNotice_0001";
    // The notice's close button, below the notice's root.
    static constexpr const char* NoticeClosePath = "Shade/Close";

    static std::vector<std::shared_ptr<Engine::Asset>> Set();
};

}  // namespace Brevant::Scenes::Home
