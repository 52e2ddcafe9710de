#include "ui/popup/UIPopupController.h"

#include <algorithm>

namespace Brevant::UI {

UIPopupFramePrefab* UIPopupController::OpenPopup(UIPopupFramePrefab::ClassData data) {
    UIPopupFramePrefab* frame = UIPopupFramePrefab::Create(GetTransform());
    frame->SetUI(std::move(data));
    objListViewingPopup.emplace_back(frame);
    return frame;
}

bool UIPopupController::GetIsPopupViewing() const {
    return std::any_of(objListViewingPopup.begin(), objListViewingPopup.end(),
                       [](const auto& frame) { return static_cast<bool>(frame); });
}

void UIPopupController::ClosePopupFlont() {
    // Frames destroyed with their scene objects are gone from the stack as well.
    std::erase_if(objListViewingPopup, [](const auto& frame) { return !frame; });
    if (!objListViewingPopup.empty()) {
        objListViewingPopup.back()->Close();
    }
}

void UIPopupController::ClosedPopupPrefab(const UIPopupFramePrefabBase* frame) {
    std::erase_if(objListViewingPopup, [frame](const auto& entry) { return !entry || entry.Get() == frame; });
}

}  // namespace Brevant::UI
