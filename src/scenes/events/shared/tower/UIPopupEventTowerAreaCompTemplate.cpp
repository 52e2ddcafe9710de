/*
 * Builds the area-complete popup's contents: a picture with two centred lines of text below it.
 * The view and controller go on the same root, and the view gets the three parts that its SetUI
 * later fills or hides.
 */
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompController.h"
#include "scenes/events/shared/tower/UIPopupEventTowerAreaCompView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::PreGame::Event::Tower {
namespace {

using P = UI::PopupTemplateParts;

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEventTowerAreaCompTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupEventTowerAreaComp", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, Height});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupEventTowerAreaCompView>();
        // Open fills the popup through this link and skips the filling when it is empty.
        root.AddComponent<UIPopupEventTowerAreaCompController>()->view = view;
        Engine::Transform* at = root.GetTransform();
        view->imageItem = P::Picture("ImageItem", at, {0, 70}, {120, 120});
        view->textItemName = P::Centred(P::Text("TextItemName", at, {0, -30}, {Width - 40, 44}, 28));
        view->textAddMission = P::Centred(P::Text("TextAddMission", at, {0, -100}, {Width - 40, 40}, 24));
        // The wording is fixed once here; the view's SetUI only turns the text on or off.
        view->textAddMission->SetText(AddMissionText);
    });
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
