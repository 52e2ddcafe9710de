#include "scenes/cards/UIMemberInfomationController.h"

#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI::MemberInfomation {
namespace {

Engine::Ref<UIMemberInfomationController>& open() {
    static Engine::Ref<UIMemberInfomationController> panel;
    return panel;
}

}  // namespace

UIMemberInfomationController* UIMemberInfomationController::Create(Member* member, bool, Mode, bool) {
    if (!member || open()) {
        return nullptr;
    }
    auto* panel = Engine::SceneObject::Create(PanelName)->AddComponent<UIMemberInfomationController>();
    panel->member = member;
    open() = Engine::Ref<UIMemberInfomationController>(panel);
    return panel;
}

UIMemberInfomationController* UIMemberInfomationController::Current() {
    return open().Get();
}

void UIMemberInfomationController::Close() {
    open() = nullptr;
    Extensions::ActionExtension::SafeCall(EventOnEnd, member);
    Engine::Destroy(GetSceneObject());
}

}  // namespace Brevant::UI::MemberInfomation
