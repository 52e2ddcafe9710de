#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/scene/PageBaseView.h"
#include "player/present/PresentRecordModel.h"
#include "scenes/home/shared/PresentBoxMainController.h"

namespace Brevant::Scenes::PresentBox {

// The present box as the page of a scene: the box's popup over the page, without a header.
class PageMainScenePresentBoxView : public Core::Scene::PageBaseView {
public:
    // Opens the box; its close raises OnClose, then the box is let go.
    void Open(std::shared_ptr<App::ClientData::PresentRecordModel> source);
    void Destroy() override;

    std::function<void()> OnClose;
    // Kept for the page's form; nothing on the box raises it.
    std::function<void()> OnHistory;
    Engine::Ref<UI::PresentBox::PresentBoxMainController> popup;
};

}  // namespace Brevant::Scenes::PresentBox
