#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/home/popups/UIPopupGachaPointChangeView.h"

namespace Brevant::Scenes::Home {

// The draw points left at a draw's end, exchanged for items: the point's name in the title over the
// items' rows, in a close-only frame.
class UIPopupGachaPointChangeController : public Engine::Component {
public:
    using Item = UIPopupGachaPointChangeView::Item;
    static constexpr const char* PrefabPath = "Home/UIPopupGachaPointChange";
    // Not a catalog text: the point's own name fills it.
    static constexpr const char* TitleFormat = "残{0}交換";

    // None when it cannot be shown: onClose has then run.
    static UIPopupGachaPointChangeController* Open(const std::string& pointName,
                                                   const std::vector<Item>& items,
                                                   std::function<void()> onClose);

    Engine::Ref<UIPopupGachaPointChangeView> view;
};

}  // namespace Brevant::Scenes::Home
