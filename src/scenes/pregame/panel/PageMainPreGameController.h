#pragma once

#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "framework/scene/PageBaseView.h"

namespace Brevant::App::PreGame {

// The pre-game scene's main page: the back key leads home.
class PageMainPreGameController
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, Core::Scene::PageBaseView> {
protected:
    void onBackKey() override;
};

}  // namespace Brevant::App::PreGame
