#include "scenes/teamedit/shared/PageTeamEditController.h"

#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ScreenScaler.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/LocalizeUtil.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using UI::PopupTemplateParts;

constexpr Engine::Vec2 ReferenceSize{750.0f, 1334.0f};
constexpr Engine::Color PageColor{0.93f, 0.9f, 0.96f, 1.0f};
constexpr Engine::Color DoneColor{0.96f, 0.56f, 0.2f, 1.0f};
// Over the screen that opened it, under the popups.
constexpr int SortingOrder = 5;

// The page as far as it goes: over the whole screen, taking its taps, with its heading and the button that
// ends the editing.
void buildPage(Engine::SceneObject& root, PageTeamEditController& page) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenOverlay);
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root.AddComponent<Engine::ScreenScaler>();
    scaler->SetMode(Engine::ScaleMode::ScaleWithScreen);
    scaler->SetReferenceSize(ReferenceSize);
    root.AddComponent<Engine::CanvasHitTest>();
    Engine::Transform* at = Engine::LayoutRect::Ensure(&root)->GetTransform();
    PopupTemplateParts::Image("Ground", at, {}, ReferenceSize, PageColor);
    PopupTemplateParts::Text("Heading", at, {0.0f, 560.0f}, {600.0f, 70.0f}, 34)
        ->SetText(Localizer::LocalizeUtil::GetString("UnitEdit_0013"));
    PopupTemplateParts::Image("DoneButton", at, {0.0f, -460.0f}, {300.0f, 110.0f}, DoneColor)
        ->GetSceneObject()
        ->AddComponent<UI::UIButton>()
        ->Clicked.Connect([owner = Engine::Ref<PageTeamEditController>(&page)] {
            if (owner) {
                owner->End();
            }
        });
}

}  // namespace

PageTeamEditController* PageTeamEditController::Open(Args args) {
    Engine::SceneObject* root = Engine::SceneObject::Create("PageTeamEdit");
    auto* page = root->AddComponent<PageTeamEditController>();
    page->arguments = std::move(args);
    buildPage(*root, *page);
    return page;
}

void PageTeamEditController::End() {
    Extensions::ActionExtension::SafeCall(EventOnEnd);
}

}  // namespace Brevant::Scenes::TeamEdit
