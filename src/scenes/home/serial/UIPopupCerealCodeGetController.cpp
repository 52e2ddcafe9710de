/*
 * Opens the popup that shows a serial code's reward. Build lays out the contents and links
 * controller and view, while Open instantiates a copy, fills it with the reward and hands it to
 * the shared popup controller inside a frame. Until the frame has taken the copy, Open owns it and
 * destroys it on each failing path.
 */
#include "scenes/home/serial/UIPopupCerealCodeGetController.h"

#include <string>
#include <utility>

#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/startup/TitlePopupColumn.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::Scenes::Menu {
namespace {

constexpr float FaceHeight = 200.0f;

}  // namespace

UIPopupCerealCodeGetController* UIPopupCerealCodeGetController::Open(const UIPopupCerealCodeGetView::ClassData& data) {
    const auto contents = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(PrefabPath);
    // Both are checked before anything is instantiated, so this exit has nothing to destroy.
    if (!contents || !UI::UIPopupController::Instance()) {
        Debug::LogWarning(std::string("UIPopupCerealCodeGetController: no ") + PrefabPath);
        return nullptr;
    }
    Engine::SceneObject* copy = contents->Instantiate();
    auto* controller = copy->GetComponent<UIPopupCerealCodeGetController>();
    if (!controller || !controller->view) {
        Debug::LogWarning(std::string("UIPopupCerealCodeGetController: unusable ") + PrefabPath);
        Engine::Destroy(copy);
        return nullptr;
    }
    // Filled before the frame opens, so the popup appears with its reward already in place.
    controller->view->SetUI(data);
    UI::UIPopupFramePrefab::ClassData frame;
    frame.strTitle = Title;
    frame.objPopupContents = copy;
    frame.popupMode = UI::UIPopupFramePrefabBase::EnumPopupMode::CloseOnly;
    if (!UI::UIPopupController::Instance()->OpenPopup(std::move(frame))) {
        Engine::Destroy(copy);
        return nullptr;
    }
    return controller;
}

void UIPopupCerealCodeGetController::Build(Engine::SceneObject& root) {
    Core::Scene::TitlePopupColumn column(root);
    auto* controller = root.AddComponent<UIPopupCerealCodeGetController>();
    auto* view = root.AddComponent<UIPopupCerealCodeGetView>();
    // Open refuses contents whose controller lacks this link.
    controller->view = view;
    // The face or icon sits in a line of its own height, above the name.
    view->transCard = column.Text("Card", "", FaceHeight)->GetSceneObject()->GetTransform();
    view->textCardName = column.Text("CardName", "");
}

}  // namespace Brevant::Scenes::Menu
