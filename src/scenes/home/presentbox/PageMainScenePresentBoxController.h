#pragma once

#include <functional>

#include "framework/scene/PageBase.h"
#include "framework/scene/PageBaseController.h"
#include "scenes/home/presentbox/PageMainScenePresentBoxView.h"

namespace Brevant::Scenes::PresentBox {

// The page of the present box's own scene (level PresentBox). No screen switches to that scene: the
// box's popup is the form in use; the page opens the same popup over itself.
class PageMainScenePresentBoxController
    : public Core::Scene::PageBaseController<Core::Scene::PageBase, PageMainScenePresentBoxView> {
public:
    void Init() override;

    std::function<void()> OnQuit;
    std::function<void()> OnHistory;

protected:
    // Back to Home.
    void onBackKey() override;
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::PresentBox
