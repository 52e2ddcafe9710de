#pragma once

#include "framework/PageBase.h"
#include "framework/PageBaseController.h"
#include "framework/PageBaseView.h"
#include "framework/ScreenTransitionManager.h"

namespace Brevant::Scenes::GameResult {

// The page of the game-result scene; its back key goes home.
class PageMainSceneGameResultController
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, Core::Scene::PageBaseView> {
protected:
    void onBackKey() override { Core::Manager::ScreenTransitionManager::ReturnHomeScene(); }
};

}  // namespace Brevant::Scenes::GameResult
