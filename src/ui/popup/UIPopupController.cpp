#include "ui/popup/UIPopupController.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/UIDefine.h"
#include "foundation/log/Debug.h"
#include "framework/base/Coroutines.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/popup/UIPopupInnerText.h"

namespace Brevant::UI {
namespace {

void cover(Engine::SceneObject& object) {
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(&object);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
}

}  // namespace

void UIPopupController::OnCreate() {
    BaseSingletonComponent::OnCreate();
    if (Instance().Get() != this) {
        return;
    }
    if (!GetSceneObject()->GetComponentInParent<Engine::Canvas>()) {
        // A layer of its own lies over every scene's screen, whichever was made first, and its frames
        // scale with the screen as the screens under them do.
        ScreenCanvas::Add(*GetSceneObject())->SetSortingOrder(static_cast<int>(Define::UIDefine::Priority::Dialog));
        // Its frames' buttons take touches.
        GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    }
    // The grid covers the layer, and the background lies on it just behind the front frame, so that a
    // frame over another shades the one behind.
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", GetTransform());
    cover(*grid);
    transGrid = grid->GetTransform();
    Engine::SceneObject* bg = Engine::SceneObject::Create("Bg", transGrid.Get());
    cover(*bg);
    objBg = bg->AddComponent<Engine::ImageWidget>();
    objBg->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    objBg->SetEnabled(false);
    // The style is read as each copy is made, so that one set after the layer wakes counts.
    objPopupInnerTextPrefab = std::make_shared<Engine::Template>(
        "UIPopupInnerText", [layer = Engine::Ref<UIPopupController>(this)](Engine::SceneObject& root) {
            Engine::TextStyle style = layer ? layer->textStyle : Engine::TextStyle{};
            style.color = UIPopupFramePrefabBase::TextColor;
            UIPopupInnerText::Build(root, style);
        });
}

UIPopupFramePrefab* UIPopupController::OpenPopup(UIPopupFramePrefab::ClassData data) {
    return open<UIPopupFramePrefab>(std::move(data));
}

UIPopupFramePrefab* UIPopupController::OpenPopup(UIPopupFramePrefab::ClassData data, float openWaitTime) {
    return openAfter<UIPopupFramePrefab>(std::move(data), openWaitTime);
}

UIPopupTutorialFramePrefab* UIPopupController::OpenPopup(UIPopupTutorialFramePrefab::ClassData data) {
    return open<UIPopupTutorialFramePrefab>(std::move(data));
}

UIPopupTutorialFramePrefab* UIPopupController::OpenPopup(UIPopupTutorialFramePrefab::ClassData data,
                                                         float openWaitTime) {
    return openAfter<UIPopupTutorialFramePrefab>(std::move(data), openWaitTime);
}

template <class Frame>
Frame* UIPopupController::open(typename Frame::ClassData data) {
    Frame* frame = makeFrame<Frame>(data);
    if (frame) {
        frame->SetUI(std::move(data));
        objListViewingPopup.emplace_back(frame);
        placeShade();
    }
    return frame;
}

template <class Frame>
Frame* UIPopupController::openAfter(typename Frame::ClassData data, float openWaitTime) {
    Frame* frame = makeFrame<Frame>(data);
    if (!frame) {
        return nullptr;
    }
    frame->GetSceneObject()->SetActive(false);
    Engine::Ref<Frame> waiting(frame);
    Core::Utility::Coroutines::Run::WaitSecond(this, openWaitTime, [this, waiting, data = std::move(data)] {
        if (!waiting) {
            return;
        }
        waiting->GetSceneObject()->SetActive(true);
        waiting->SetUI(data);
        objListViewingPopup.emplace_back(waiting.Get());
        placeShade();
    });
    return frame;
}

template <class Frame>
Frame* UIPopupController::makeFrame(const typename Frame::ClassData& data) {
    if (!UIPopupFramePrefabBase::HasContentsFor(data)) {
        return nullptr;
    }
    SetActiveBg(true);
    if constexpr (std::is_same_v<Frame, UIPopupTutorialFramePrefab>) {
        if (isTutorialViewing) {
            return nullptr;
        }
        isTutorialViewing = true;
    }
    Frame* frame = Frame::Create(transGrid.Get());
    placeOnGrid(frame->GetTransform());
    return frame;
}

// The offset counts the frames on the grid, not the background that lies among them.
void UIPopupController::placeOnGrid(Engine::Transform* trans) {
    trans->SetParent(transGrid.Get(), false);
    trans->SetLocalPosition(v3ContentsPos * static_cast<float>(FrameCount()));
}

int UIPopupController::FrameCount() const {
    const bool shadeOnGrid = objBg && objBg->GetTransform()->Parent() == transGrid.Get();
    return transGrid->ChildCount() - (shadeOnGrid ? 1 : 0);
}

// Just behind the front frame: the frames behind it are shaded, the front one is not.
void UIPopupController::placeShade() {
    forgetGone();
    if (!objBg || objListViewingPopup.empty()) {
        return;
    }
    Engine::Transform* shade = objBg->GetTransform();
    const int front = objListViewingPopup.back()->GetTransform()->GetSiblingIndex();
    shade->SetSiblingIndex(shade->GetSiblingIndex() < front ? front - 1 : front);
}

bool UIPopupController::GetIsPopupViewing() const {
    return std::any_of(objListViewingPopup.begin(), objListViewingPopup.end(),
                       [](const auto& frame) { return static_cast<bool>(frame); });
}

void UIPopupController::ClosePopupFlont() {
    forgetGone();
    if (!objListViewingPopup.empty()) {
        objListViewingPopup.back()->Close();
    }
}

void UIPopupController::ClosePopupAll() {
    forgetGone();
    // A close may end at once and leave the stack, so the frames are taken before any of them closes.
    const std::vector<Engine::Ref<UIPopupFramePrefabBase>> shown = objListViewingPopup;
    for (auto frame = shown.rbegin(); frame != shown.rend(); ++frame) {
        if (*frame) {
            (*frame)->Close();
        }
    }
}

void UIPopupController::ClosedPopupPrefab(const UIPopupFramePrefabBase* frame) {
    if (frame->frameType() == UIPopupFramePrefabBase::FrameType::Tutorial) {
        isTutorialViewing = false;
    }
    std::erase_if(objListViewingPopup, [frame](const auto& entry) { return !entry || entry.Get() == frame; });
    SetActiveBg(false);
    placeShade();
}

void UIPopupController::SetActiveBg(bool isActive) {
    if (!objBg) {
        Debug::LogError("UIPopupController.objBg is null");
        return;
    }
    forgetGone();
    if (isActive || objListViewingPopup.empty()) {
        objBg->SetEnabled(isActive);
    }
}

void UIPopupController::PlayMiniMessage(std::string_view text) {
    if (miniMessage) {
        miniMessage->PlayMessage(text);
    }
}

void UIPopupController::SetActiveTouchEffect(bool isActive) {
    if (touchEffect) {
        touchEffect->SetActiveTouchEffect(isActive);
    }
}

// Frames destroyed with their scene objects are gone from the stack as well.
void UIPopupController::forgetGone() {
    std::erase_if(objListViewingPopup, [](const auto& frame) { return !frame; });
}

}  // namespace Brevant::UI
