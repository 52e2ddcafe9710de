#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "scenes/result/events/UIPopupTowerClearRewardListPrefab.h"
#include "ui/controllers/UIPopupBaseView.h"

namespace Brevant::Scenes::GameResult {

// The rewards of the tower steps cleared in the play, one row each, in order.
class UIPopupTowerClearRewardView : public UI::UIPopupBaseView {
public:
    using UIPopupBaseView::Init;
    void SetUI(const std::vector<UIPopupTowerClearRewardListPrefab::ClassData>& rows);

    Engine::Ref<Engine::SceneObject> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
    std::vector<Engine::Ref<UIPopupTowerClearRewardListPrefab>> rowsMade;
};

}  // namespace Brevant::Scenes::GameResult
