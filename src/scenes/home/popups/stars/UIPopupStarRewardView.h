#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/home/popups/stars/UIPopupStarRewardListPrefab.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Home {

// The star reward popup's list, a row of the row template per star step under the grid.
class UIPopupStarRewardView : public UI::UIDialogView {
public:
    void CreateList(const std::vector<UIPopupStarRewardListPrefab::ClassData>& rows);

    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
};

}  // namespace Brevant::Scenes::Home
