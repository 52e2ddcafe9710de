/*
 * Shows the download sign at once but hides it a few frames late, so downloads in quick succession
 * do not make it flicker.
 */
#include "ui/widgets/DownloadSign.h"

#include "ui/widgets/LoadingSign.h"

namespace Brevant::UI {

void DownloadSign::SetEnable(bool enable) {
    Engine::Ref<DownloadSign> sign = Instance();
    if (!sign) {
        return;
    }
    if (enable) {
        // No handle is kept, so every wait still under way is stopped.
        sign->StopAllRoutines();
        sign->setShown(true);
    } else if (sign->GetSceneObject()->ActiveInHierarchy()) {
        // An inactive sign is left as it is, with no routine started.
        sign->StartRoutine(hideAfterFrames(sign));
    }
}

void DownloadSign::init() {
    if (canvas) {
        canvas->SetSortingOrder(LoadingSign::SortingOrder);
    }
    setShown(false);
    SetEnabled(false);
}

void DownloadSign::setShown(bool shown) {
    if (animator) {
        animator->SetEnabled(shown);
    }
    if (canvas) {
        canvas->SetEnabled(shown);
    }
}

Engine::Routine DownloadSign::hideAfterFrames(Engine::Ref<DownloadSign> sign) {
    // The reference is tested again after each frame, as the sign may be destroyed meanwhile. A
    // wait of 0 hides it without yielding.
    for (int frame = 0; sign && frame < sign->dispOffWaitSync; ++frame) {
        co_yield nullptr;
    }
    if (sign) {
        sign->setShown(false);
    }
}

}  // namespace Brevant::UI
