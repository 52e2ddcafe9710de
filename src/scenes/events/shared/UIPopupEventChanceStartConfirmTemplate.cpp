/*
 * Builds the contents of the chance-time confirmation in code: a root of 560 by 300 carrying the
 * inner popup, the view and the controller, with three full-size groups stacked on one spot. Make
 * wires each group and changing text into the view's fields, and the view's SetUI later leaves one
 * group active for the state.
 */
#include "scenes/events/shared/UIPopupEventChanceStartConfirmTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmController.h"
#include "scenes/events/shared/UIPopupEventChanceStartConfirmView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Events {
namespace {

using P = UI::PopupTemplateParts;
using T = UIPopupEventChanceStartConfirmTemplate;

constexpr Engine::Color ChanceColor{0.98f, 0.86f, 0.45f, 1.0f};

// Each group covers the whole contents around the same centre, so only one can be active at a time
// without drawing over the others.
Engine::SceneObject* group(const char* name, Engine::Transform* parent) {
    return P::Rect(name, parent, {}, {T::Width, T::Height})->GetSceneObject();
}

// A state's one line in the middle of the contents.
Engine::SceneObject* lineGroup(const char* name, Engine::Transform* parent, const char* line) {
    Engine::SceneObject* shown = group(name, parent);
    P::Centred(P::Text("Text", shown->GetTransform(), {}, {T::Width - 40, 60}, 26))->SetText(line);
    return shown;
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEventChanceStartConfirmTemplate::Make() {
    return std::make_shared<
        Engine::Template>("UIPopupEventChanceStartConfirmController", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, Height});
        // The view's SetUI looks the inner popup up on its own object, so both components have to
        // sit on this root.
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupEventChanceStartConfirmView>();
        auto* controller = root.AddComponent<UIPopupEventChanceStartConfirmController>();
        controller->view = view;
        Engine::Transform* at = root.GetTransform();

        Engine::SceneObject* open = group("ChanceOpen", at);
        view->objChanceOpen = open;
        view->textComment = P::Centred(P::Text("Comment", open->GetTransform(), {0, 50}, {Width - 40, 150}, 24));
        // The plate is a child of the open group and hides with it, which keeps the count out of
        // the other two states.
        Engine::Transform* count = P::Image("Count", open->GetTransform(), {0, -90}, {260, 56}, ChanceColor)
                                       ->GetSceneObject()
                                       ->GetTransform();
        // The label is fixed here; only the number beside it is handed to the view.
        P::Text("Label", count, {-60, 0}, {100, 48}, 24)->SetText(ChanceNumLabel);
        view->textChanceNum = P::Centred(P::Text("Num", count, {50, 0}, {120, 48}, 28));

        view->objChanceNow = lineGroup("ChanceNow", at, NowText);
        view->objChanceClose = lineGroup("ChanceClose", at, CloseText);
    });
}

}  // namespace Brevant::Scenes::Events
