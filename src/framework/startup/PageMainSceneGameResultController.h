#pragma once

#include "framework/navigation/ScreenTransitionManager.h"
#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "framework/scene/PageBaseView.h"

namespace Brevant::Scenes::GameResult {

// The page of the game-result scene; its back key goes home.
class PageMainSceneGameResultController
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, Core::Scene::PageBaseView> {
protected:
    void onBackKey() override { Core::Manager::ScreenTransitionManager::ReturnHomeScene(); }
};

}  // namespace Brevant::Scenes::GameResult
