#include "ui/widgets/LoadingSign.h"

namespace Brevant::UI {

void LoadingSign::Init() {
    if (canvas) {
        canvas->SetSortingOrder(SortingOrder);
    }
    setShown(false);
}

void LoadingSign::SetEnable(bool enable) {
    if (Engine::Ref<LoadingSign> sign = Instance()) {
        enable ? sign->show() : sign->hide();
    }
}

bool LoadingSign::IsEnabled() {
    Engine::Ref<LoadingSign> sign = Instance();
    return sign && sign->shown;
}

void LoadingSign::SetEnableRaycaster(bool enable) {
    Engine::Ref<LoadingSign> sign = Instance();
    if (sign && sign->raycaster) {
        sign->raycaster->SetEnabled(enable);
    }
}

void LoadingSign::SetMode(DisplayMode mode) {
    if (Engine::Ref<LoadingSign> sign = Instance()) {
        sign->SetModeValue(mode);
    }
}

void LoadingSign::SetModeValue(DisplayMode mode) {
    if (mode == displayType) {
        return;
    }
    displayType = mode;
    if (!rectLoading) {
        return;
    }
    if (mode == DisplayMode::Center) {
        rectPosCache = rectLoading->AnchoredPosition();
        rectLoading->SetAnchorMin({0.5f, 0.5f});
        rectLoading->SetAnchorMax({0.5f, 0.5f});
        rectLoading->SetAnchoredPosition({0.0f, 0.0f});
    } else {
        rectLoading->SetAnchorMin({1.0f, 0.0f});
        rectLoading->SetAnchorMax({1.0f, 0.0f});
        rectLoading->SetAnchoredPosition(rectPosCache);
    }
}

void LoadingSign::show() {
    StopRoutine(pendingHide);
    pendingHide = {};
    setShown(true);
}

void LoadingSign::hide() {
    // A wait the object's deactivation stopped is no longer pending.
    if (pendingHide.IsRunning()) {
        return;
    }
    // With no frames to wait the routine has already ended here and must not be taken as pending.
    Engine::RoutineHandle started = StartRoutine(hideAfterFrames(Engine::Ref<LoadingSign>(this)));
    if (started.IsRunning()) {
        pendingHide = started;
    }
}

void LoadingSign::setShown(bool show) {
    shown = show;
    if (animator) {
        animator->SetEnabled(show);
    }
    if (canvas) {
        canvas->SetEnabled(show);
    }
}

Engine::Routine LoadingSign::hideAfterFrames(Engine::Ref<LoadingSign> sign) {
    for (int frame = 0; sign && frame < sign->dispOffWaitSync; ++frame) {
        co_yield nullptr;
    }
    if (sign) {
        sign->setShown(false);
        sign->pendingHide = {};
    }
}

}  // namespace Brevant::UI
