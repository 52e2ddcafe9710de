#include "scenes/cards/shared/UIMemberInfomationController.h"

#include <utility>

#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::UI::MemberInfomation {

UIMemberInfomationController* UIMemberInfomationController::Current() {
    for (UIMemberInfomationController* panel : Engine::SceneObject::FindComponentsOfType<UIMemberInfomationController>()) {
        if (!panel->closed) {
            return panel;
        }
    }
    return nullptr;
}

UIMemberInfomationController* UIMemberInfomationController::Create(App::ClientData::Member* member,
                                                                   bool buttonsEnabled, Mode mode, bool isNew) {
    if (!member) {
        return nullptr;
    }
    // Shares no ownership: the team that holds the member outlives the panel.
    return Create(MemberPtr(MemberPtr(), member), buttonsEnabled, mode, isNew);
}

UIMemberInfomationController* UIMemberInfomationController::Create(MemberPtr member, bool buttonsEnabled,
                                                                   Mode mode, bool isNew) {
    if (Current() || !member) {
        return nullptr;
    }
    auto* panel = instantiate<UIMemberInfomationController>(Path, Priority);
    if (!panel) {
        return nullptr;
    }
    panel->coverPage();
    panel->logic = std::make_shared<UIMemberInfomationLogic>(std::move(member), buttonsEnabled, mode, isNew);
    panel->view->Init(*panel->logic);
    SceneChange::Fade(false, nullptr);
    return panel;
}

// Opened over a page (Home's, team editing's), the panel is moved under it keeping its world placement:
// its canvas then sits nested in the page's, scaled by the page's scale once more and drawn within the
// page's order, under the page's own buttons; and its view has brought it in front of every canvas, over
// the popups it opens. It takes the page's whole area instead, in front of the page at its own order.
void UIMemberInfomationController::coverPage() {
    Engine::Transform* transform = GetTransform();
    if (!transform->Parent()) {
        return;
    }
    transform->SetLocalScale({1.0f, 1.0f, 1.0f});
    transform->SetLocalPosition({});
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(GetSceneObject());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    if (auto* canvas = GetSceneObject()->GetComponent<Engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(Priority);
    }
}

UIMemberInfomationController* UIMemberInfomationController::OpenOthers(const App::ClientData::Member& member) {
    auto* panel = Create(std::make_shared<App::ClientData::Member>(member), false, Mode::Normal, false);
    if (panel) {
        panel->EventOnEnd = [self = Engine::Ref<UIMemberInfomationController>(panel)](const MemberPtr&) {
            if (self) {
                Engine::Destroy(self->GetSceneObject());
            }
        };
    }
    return panel;
}

void UIMemberInfomationController::OnClickClose() {
    if (closed) {
        return;
    }
    closed = true;
    auto onEnd = std::move(EventOnEnd);
    EventOnEnd = nullptr;
    const auto shown = logic->Member();
    if (onEnd) {
        onEnd(shown);
    }
}

void UIMemberInfomationController::OnClickStrength() {
    Scenes::Cards::UIPopupMemberLvUpController::Create(
        logic, [self = Engine::Ref<UIMemberInfomationController>(this)](MemberPtr grown) {
            if (self) {
                self->onClickPopupBreakLimitLevelYes(std::move(grown));
            }
        });
}

void UIMemberInfomationController::OnClickBreakLimitLevel() {
    BreakLimit::UIPopupBreakLimitLevel::Create(
        logic->Member(), [self = Engine::Ref<UIMemberInfomationController>(this)](MemberPtr grown) {
            if (self) {
                self->onClickPopupBreakLimitLevelYes(std::move(grown));
            }
        });
}

void UIMemberInfomationController::onClickPopupBreakLimitLevelYes(MemberPtr grown) {
    if (!grown) {
        return;
    }
    logic->SetMember(std::move(grown));
    view->UpdateMemberInfo(*logic);
    IsLvUp = true;
}

void UIMemberInfomationController::OnDestroy() {
    EventOnEnd = nullptr;
    closed = true;
    UIController::OnDestroy();
}

}  // namespace Brevant::UI::MemberInfomation
