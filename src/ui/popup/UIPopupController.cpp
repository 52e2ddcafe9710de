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
#include "ui/popup/UIPopupInnerText.h"

namespace Brevant::UI {

void UIPopupController::OnCreate() {
    BaseSingletonComponent::OnCreate();
    if (Instance().Get() != this) {
        return;
    }
    if (!GetSceneObject()->GetComponentInParent<Engine::Canvas>()) {
        // A layer of its own lies over every scene's screen, whichever was made first.
        GetSceneObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(
            static_cast<int>(Define::UIDefine::Priority::Dialog));
        // Its frames' buttons take touches.
        GetSceneObject()->AddComponent<Engine::CanvasHitTest>();
    }
    Engine::SceneObject* bg = Engine::SceneObject::Create("Bg", GetTransform());
    Engine::LayoutRect* cover = Engine::LayoutRect::Ensure(bg);
    cover->SetAnchorMin({0.0f, 0.0f});
    cover->SetAnchorMax({1.0f, 1.0f});
    cover->SetSizeDelta({0.0f, 0.0f});
    objBg = bg->AddComponent<Engine::ImageWidget>();
    objBg->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    objBg->SetEnabled(false);
    Engine::SceneObject* grid = Engine::SceneObject::Create("Grid", GetTransform());
    Engine::LayoutRect::Ensure(grid);
    transGrid = grid->GetTransform();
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

void UIPopupController::placeOnGrid(Engine::Transform* trans) {
    trans->SetParent(transGrid.Get(), false);
    trans->SetLocalPosition(v3ContentsPos * static_cast<float>(transGrid->ChildCount()));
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
