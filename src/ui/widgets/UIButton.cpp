#include "ui/widgets/UIButton.h"

#include <algorithm>

#include "engine/core/Session.h"
#include "engine/events/PointerEventData.h"
#include "engine/loop/Application.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/CanvasExtension.h"
#include "ui/popup/PopUpAnimeParameter.h"

namespace Brevant::UI {
namespace {

struct ButtonsState {
    UIButton::EventState eventState;
    std::function<bool()> isBlockFunc;
    std::vector<UIButton*> backableList;
};

ButtonsState& buttons() {
    return Engine::Session::Current().Get<ButtonsState>();
}

void leaveReceivers(const UIButton* button) {
    std::erase_if(buttons().eventState.receivers,
                  [button](const Engine::Ref<UIButton>& receiver) { return receiver.Get() == button; });
}

}  // namespace

UIButton::EventState& UIButton::eventState() {
    return buttons().eventState;
}

std::function<bool()>& UIButton::IsBlockFunc() {
    return buttons().isBlockFunc;
}

const std::vector<UIButton*>& UIButton::backableList() {
    return buttons().backableList;
}

bool UIButton::IsProcessing() {
    for (const Engine::Ref<UIButton>& receiver : buttons().eventState.receivers) {
        if (receiver && receiver->GetSceneObject()->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

UIButton::BackkeyResult UIButton::InvokeBackkey() {
    if (IsProcessing()) {
        return BackkeyResult::Processing;
    }
    // What blocks one button blocks them all, so it is asked once and not per candidate.
    if (buttonsBlocked()) {
        return BackkeyResult::NotFound;
    }
    UIButton* front = nullptr;
    const Engine::Canvas* frontCanvas = nullptr;
    for (UIButton* button : buttons().backableList) {
        // Being pressable holds only while its object is active in the hierarchy.
        if (!button->pressable()) {
            continue;
        }
        const Engine::Canvas* canvas = button->rootCanvas();
        if (!canvas || !canvas->Enabled()) {
            continue;
        }
        // A later candidate wins a tie: it joined over the ones before it.
        if (!front || Extensions::Objects::CanvasExtension::ComparePriority(*frontCanvas, *canvas) <= 0) {
            front = button;
            frontCanvas = canvas;
        }
    }
    if (!front || !front->Enabled()) {
        return BackkeyResult::NotFound;
    }
    front->Click();
    return BackkeyResult::Success;
}

bool UIButton::buttonsBlocked() {
    const std::function<bool()>& blocked = IsBlockFunc();
    return (blocked && blocked()) || IsProcessing();
}

bool UIButton::isEnabled() const {
    return !buttonsBlocked() && pressable();
}

bool UIButton::pressable() const {
    return IsInteractable() && Enabled();
}

// The first canvas from the button up that is a root canvas, enabled or not; found again only when the
// canvases' structure has changed, as the back key asks it of every candidate.
const Engine::Canvas* UIButton::rootCanvas() const {
    uint64_t revision = Engine::Canvas::StructureRevision();
    if (revision != rootCanvasRevision) {
        rootCanvasRevision = revision;
        rootCanvasFound = nullptr;
        for (const Engine::Transform* at = GetTransform(); at; at = at->Parent()) {
            auto* canvas = at->GetComponent<Engine::Canvas>();
            if (canvas && canvas->IsRootCanvas()) {
                rootCanvasFound = canvas;
                break;
            }
        }
    }
    return rootCanvasFound.Get();
}

void UIButton::SetEscapeFlag(bool value) {
    if (value == escapeFlag) {
        return;
    }
    escapeFlag = value;
    std::vector<UIButton*>& list = buttons().backableList;
    if (value) {
        list.push_back(this);
    } else {
        std::erase(list, this);
    }
}

void UIButton::ForceTransitionDefaultState() {
    resetState();
}

void UIButton::OnCreate() {
    ButtonWidget::OnCreate();
    ScaleDefault = GetTransform()->LocalScale().x;
}

void UIButton::OnEnable() {
    ButtonWidget::OnEnable();
    pauseListener =
        Engine::Application::PauseChanged().Connect([this](bool paused) { onApplicationPause(paused); });
    // Going inactive ended the release animation without its end, so a click decided before still
    // arrives once the button is back.
    if (isAnim) {
        startClickRelease();
    }
}

void UIButton::OnStart() {
    isAnim = false;
    std::vector<UIButton*>& list = buttons().backableList;
    if (escapeFlag && std::find(list.begin(), list.end(), this) == list.end()) {
        list.push_back(this);
    }
}

void UIButton::OnDisable() {
    Engine::Application::PauseChanged().Disconnect(pauseListener);
    ButtonWidget::OnDisable();
}

void UIButton::OnDestroy() {
    clickRelease.Stop();
    ButtonsState& state = buttons();
    std::erase(state.backableList, this);
    leaveReceivers(this);
    std::erase_if(state.eventState.receivers, [](const Engine::Ref<UIButton>& receiver) {
        return !receiver || receiver->IsDestroyRequested();
    });
}

void UIButton::OnPointerDown(Engine::PointerEventData& data) {
    ButtonWidget::OnPointerDown(data);
    if (IsInteractable() && isEnabled() && !isAnim) {
        scaleTo(AnimData.Press.Scale.x, AnimData.Press.Scale.y, AnimData.Press, nullptr);
    }
}

void UIButton::OnPointerUp(Engine::PointerEventData& data) {
    ButtonWidget::OnPointerUp(data);
    releaseToRest();
}

void UIButton::OnPointerExit(Engine::PointerEventData& data) {
    ButtonWidget::OnPointerExit(data);
    releaseToRest();
}

void UIButton::OnPointerClick(Engine::PointerEventData& /*data*/) {
    Click();
}

void UIButton::Click() {
    if (!IsInteractable() || !isEnabled() || isAnim) {
        return;
    }
    std::vector<Engine::Ref<UIButton>>& receivers = buttons().eventState.receivers;
    if (std::none_of(receivers.begin(), receivers.end(),
                     [this](const Engine::Ref<UIButton>& receiver) { return receiver.Get() == this; })) {
        receivers.emplace_back(this);
    }
    isAnim = true;
    startClickRelease();
}

// Not gated by isEnabled: a blocked button still comes back to rest.
void UIButton::releaseToRest() {
    if (IsInteractable() && !isAnim && !PopUpAnimeParameter::IsProgress()) {
        scaleTo(1.0f, 1.0f, AnimData.Release, nullptr);
    }
}

// The release tween ends with its object, and a button destroyed on its own stops it, so the tween
// never outlives the button it calls back.
void UIButton::startClickRelease() {
    clickRelease = scaleTo(1.0f, 1.0f, AnimData.Release, [this] { onPointerClickEnd(); });
}

// The handlers run after the button left the receivers, so that one may open a popup or press another
// button.
void UIButton::onPointerClickEnd() {
    leaveReceivers(this);
    Clicked.Emit();
    isAnim = false;
}

Engine::Tween UIButton::scaleTo(float factorX, float factorY,
                                const Common::Button::ButtonAnimData::Parameter& anim,
                                std::function<void()> onComplete) {
    Engine::TweenOptions options;
    options.time = anim.Time;
    options.ease = anim.EaseType;
    options.ignoreTimeScale = true;
    options.onComplete = std::move(onComplete);
    float z = GetTransform()->LocalScale().z;
    return Engine::Tweens::ScaleTo(GetSceneObject(), {factorX * ScaleDefault, factorY * ScaleDefault, z},
                                   std::move(options));
}

void UIButton::onApplicationPause(bool paused) {
    if (!paused) {
        Engine::PointerEventData released;
        OnPointerUp(released);
    }
}

}  // namespace Brevant::UI
