/*
 * Hands a held popup frame to the popup layer once per hold, and only after its pictures are in.
 */
#include "ui/popup/HeldPopupFrame.h"

#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {

bool HeldPopupFrame::OpenWhenReady() {
    if (!picturesIn || !held) {
        return true;
    }
    UIPopupFramePrefab::ClassData data = std::move(*held);
    held.reset();
    frame = UIPopupController::Instance()->OpenPopup(std::move(data));
    return frame.Get() != nullptr;
}

}  // namespace Brevant::UI
