/*
 * Turns the busy sign and its three characters on and off through static calls that do nothing
 * when there is no instance. Showing takes effect at once and cancels a waiting hide, while hiding
 * starts a routine that counts frames and then switches the sign off. The characters have their
 * own switch, whose state is read from tumbleonAnim, so they can come and go without the sign
 * itself changing.
 */
#include "ui/widgets/LoadingSign.h"

#include "engine/animation/NameHash.h"

namespace Brevant::UI {

void LoadingSign::Init() {
    if (canvas) {
        canvas->SetSortingOrder(SortingOrder);
    }
    setShown(false);
    if (tumbleonController) {
        tumbleonController->Display(false);
    }
    if (tumbleonAnim) {
        tumbleonAnim->SetEnabled(false);
    }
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

void LoadingSign::DisplayTumbleon(std::int32_t left, std::int32_t center, std::int32_t right) {
    Engine::Ref<LoadingSign> sign = Instance();
    if (!sign) {
        return;
    }
    // The parts are switched on before the faces are set and the animation starts. A call while
    // they are already up skips the switch, but still sets the faces and plays from time 0 again.
    sign->setTumbleonShown(true);
    if (sign->tumbleonController) {
        sign->tumbleonController->Initialize(left, center, right);
    }
    if (sign->tumbleonAnim) {
        sign->tumbleonAnim->Play(Engine::NameHash(TumbleonState), 0, 0.0f);
    }
}

void LoadingSign::HideTumbleon() {
    if (Engine::Ref<LoadingSign> sign = Instance()) {
        sign->setTumbleonShown(false);
    }
}

// Only a change of state touches the parts, so that showing them again leaves their canvas alone.
void LoadingSign::setTumbleonShown(bool show) {
    if (!tumbleonAnim || tumbleonAnim->Enabled() == show) {
        return;
    }
    tumbleonAnim->SetEnabled(show);
    if (tumbleonController) {
        tumbleonController->Display(show);
    }
    if (tumbleonCanvas) {
        tumbleonCanvas->SetEnabled(show);
    }
}

void LoadingSign::SetModeValue(DisplayMode mode) {
    // A second Center in a row must stop here: it would save the centred position {0, 0} over the
    // corner position in rectPosCache, and the way back to Default would lose the corner.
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

// The waiting hide is stopped first; left running, it would switch off the sign in the middle of
// the new wait.
void LoadingSign::show() {
    StopRoutine(pendingHide);
    pendingHide = {};
    setShown(true);
}

// A hide during a running wait does not extend it: the sign goes off when the first one's frames
// are over.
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
    // The sign is tested again after each yield, since it may be gone by then. A dispOffWaitSync
    // of 3 yields three times, and 0 goes straight on to the switch-off.
    for (int frame = 0; sign && frame < sign->dispOffWaitSync; ++frame) {
        co_yield nullptr;
    }
    if (sign) {
        sign->setShown(false);
        sign->pendingHide = {};
    }
}

}  // namespace Brevant::UI
