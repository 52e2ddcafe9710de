#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"

namespace Brevant::Scenes::Home {

// The items the leftover draw points turned into: a reward row each under the grid.
class UIPopupGachaPointChangeView : public UI::UIDialogView {
public:
    using Item = UI::UIPopupScoreRewardListHighScoreItemPrefab::ClassData;

    void SetUI(const std::vector<Item>& items) {
        UI::UIPopupScoreRewardListHighScoreItemPrefab::FillGrid(objItemPrefab, transItemGrid, items);
    }

    Engine::Transform* transItemGrid = nullptr;
    std::shared_ptr<Engine::Template> objItemPrefab;
};

}  // namespace Brevant::Scenes::Home
