#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"

namespace Brevant::Scenes::Home {

// The draw points that turned into items.
class UIPopupGachaPointChangeController {
public:
    using Item = UI::UIPopupScoreRewardListHighScoreItemPrefab::ClassData;

    static void Open(const std::string& pointName, const std::vector<Item>& items, std::function<void()> onClose);
};

}  // namespace Brevant::Scenes::Home
