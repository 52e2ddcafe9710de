#include "scenes/events/shared/UIEventMacaronTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/UIEventMacaronController.h"
#include "scenes/events/shared/UIEventMacaronView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Events {
namespace {

using P = UI::PopupTemplateParts;

constexpr Engine::Vec2 PageSize{750.0f, 1334.0f};
constexpr Engine::Color ChanceTimeColor{0.98f, 0.78f, 0.25f, 1.0f};

}  // namespace

std::shared_ptr<Engine::Template> UIEventMacaronTemplate::Make() {
    return std::make_shared<Engine::Template>(Name, [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta(PageSize);
        auto* page = root.AddComponent<UIEventMacaronController>();
        auto* view = root.AddComponent<UIEventMacaronView>();
        page->view = view;
        Engine::SceneObject* chance = P::Image("ChanceTimeButton", root.GetTransform(), {262.0f, -460.0f},
                                               {180.0f, 90.0f}, ChanceTimeColor)
                                          ->GetSceneObject();
        Engine::TextWidget* label = P::Text("Text", chance->GetTransform(), {}, {170.0f, 80.0f}, 24);
        Engine::TextStyle style = label->Style();
        style.alignment = Engine::TextAlignment::MiddleCenter;
        label->SetStyle(style);
        label->SetText(ChanceTimeText);
        view->buttonChanceTime = chance->AddComponent<UI::UIButton>();
        view->buttonChanceTime->Clicked.Connect([owner = Engine::Ref<UIEventMacaronController>(page)] {
            if (owner) {
                owner->OnClickChanceTimeSchedule();
            }
        });
    });
}

}  // namespace Brevant::Scenes::Events
