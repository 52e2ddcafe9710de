#include "ui/popup/UIPopupController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "foundation/log/Debug.h"
#include "framework/base/Coroutines.h"

namespace Brevant::UI {

void UIPopupController::OnCreate() {
    BaseSingletonComponent::OnCreate();
    if (Instance().Get() != this) {
        return;
    }
    objBg = Engine::SceneObject::Create("Bg", GetTransform())->AddComponent<Engine::ImageWidget>();
    objBg->SetEnabled(false);
    transGrid = Engine::SceneObject::Create("Grid", GetTransform())->GetTransform();
}

UIPopupFramePrefab* UIPopupController::OpenPopup(UIPopupFramePrefab::ClassData data) {
    if (!UIPopupFramePrefabBase::HasContentsFor(data)) {
        return nullptr;
    }
    SetActiveBg(true);
    UIPopupFramePrefab* frame = makeFrame();
    frame->SetUI(std::move(data));
    objListViewingPopup.emplace_back(frame);
    return frame;
}

UIPopupFramePrefab* UIPopupController::OpenPopup(UIPopupFramePrefab::ClassData data, float openWaitTime) {
    if (!UIPopupFramePrefabBase::HasContentsFor(data)) {
        return nullptr;
    }
    SetActiveBg(true);
    UIPopupFramePrefab* frame = makeFrame();
    frame->GetSceneObject()->SetActive(false);
    Engine::Ref<UIPopupFramePrefab> waiting(frame);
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

UIPopupFramePrefab* UIPopupController::makeFrame() {
    UIPopupFramePrefab* frame = UIPopupFramePrefab::Create(transGrid.Get());
    frame->GetTransform()->SetLocalPosition(v3ContentsPos * static_cast<float>(transGrid->ChildCount()));
    return frame;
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

// Frames destroyed with their scene objects are gone from the stack as well.
void UIPopupController::forgetGone() {
    std::erase_if(objListViewingPopup, [](const auto& frame) { return !frame; });
}

}  // namespace Brevant::UI
