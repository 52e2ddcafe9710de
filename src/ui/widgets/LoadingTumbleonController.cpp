/*
 * Hands three member ids to the view, given by the caller or read from storage; a stored choice
 * that fails its check leaves the pictures as they were, and without a view the calls have no
 * effect.
 */
#include "ui/widgets/LoadingTumbleonController.h"

namespace Brevant::Scenes::Loading {

void LoadingTumbleonController::Initialize() {
    context.Initialize();
    if (context.IsAssetsExist()) {
        const auto& stored = context.GetDisplayedTumbleon();
        Initialize(stored.leftMemberID, stored.centerMemberID, stored.rightMemberID);
    }
}

void LoadingTumbleonController::Initialize(std::int32_t left, std::int32_t center, std::int32_t right) {
    if (view) {
        view->Initialize(left, center, right);
    }
}

void LoadingTumbleonController::Display(bool enable) {
    if (view) {
        view->SetDisplay(enable);
    }
}

}  // namespace Brevant::Scenes::Loading
