/*
 * Keeps the shown popups in opening order, newest last, as Refs that are tested before use; a
 * closing frame calls back into Remove.
 */
#include "ui/UIPopupController.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace Brevant::UI {

UIPopupFramePrefab* UIPopupController::OpenPopup(UIPopupFramePrefab::ClassData data) {
    Engine::SceneObject* object = Engine::SceneObject::Create("UIPopupFrame", GetTransform());
    auto* frame = object->AddComponent<UIPopupFramePrefab>();
    frame->Setup(std::move(data));
    shown.emplace_back(frame);
    return frame;
}

bool UIPopupController::GetIsPopupViewing() const {
    return std::any_of(shown.begin(), shown.end(),
                       [](const auto& frame) { return static_cast<bool>(frame); });
}

void UIPopupController::ClosePopupFlont() {
    // Empty entries go first, so that back() is a live frame.
    std::erase_if(shown, [](const auto& frame) { return !frame; });
    if (!shown.empty()) {
        // Close calls Remove on this same list, so nothing here may rely on shown afterwards.
        shown.back()->Close();
    }
}

void UIPopupController::Remove(const UIPopupFramePrefab* frame) {
    std::erase_if(shown, [frame](const auto& entry) { return !entry || entry.Get() == frame; });
}

}  // namespace Brevant::UI
