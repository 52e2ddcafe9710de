/*
 * Snaps the scrolled content to whole spot pitches. The drag handlers keep IsDrag current, and
 * OnLateUpdate eases the x only when no drag is on and the speed is at most SKIP_VELOCITY, taking
 * the pitch from the CurveLayout on the content object.
 */
#include "scenes/pregame/field/FixedScrollRect.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/pregame/field/CurveLayout.h"

namespace Brevant::App::PreGame {

void FixedScrollRect::OnBeginDrag(Engine::PointerEventData& data) {
    IsDrag = true;
    ScrollArea::OnBeginDrag(data);
}

void FixedScrollRect::OnDrag(Engine::PointerEventData& data) {
    IsDrag = true;
    ScrollArea::OnDrag(data);
}

void FixedScrollRect::OnEndDrag(Engine::PointerEventData& data) {
    IsDrag = false;
    ScrollArea::OnEndDrag(data);
}

float FixedScrollRect::SnapStep(float x, float pitch, float dt) {
    if (pitch <= 0.0f) {
        return x;
    }
    // fmod keeps the sign of x, so s must match it. With pitch 200 and dt 0.02, -250 leaves -50
    // and moves to -242, towards -200; -350 leaves -150 and moves to -358, towards -400.
    const float r = std::fmod(x, pitch);
    if (std::fabs(r) > pitch / 2.0f) {
        const float s = x > 0.0f ? 1.0f : -1.0f;
        return x + (pitch * s - r) * dt * POWER;
    }
    return x + r * dt * -POWER;
}

void FixedScrollRect::OnLateUpdate() {
    // The base class goes first, so the snap starts from the position it leaves.
    ScrollArea::OnLateUpdate();
    if (IsDrag || std::fabs(Velocity().x) > SKIP_VELOCITY) {
        return;
    }
    Engine::LayoutRect* content = Content();
    CurveLayout* owner = layout();
    if (!content || !owner) {
        return;
    }
    Engine::Vec2 at = content->AnchoredPosition();
    const float snapped = SnapStep(at.x, owner->GetFieldSpotWidth(), Engine::Time::DeltaTime());
    if (snapped != at.x) {
        at.x = snapped;
        content->SetAnchoredPosition(at);
    }
}

CurveLayout* FixedScrollRect::layout() {
    if (!curveLayout) {
        if (Engine::LayoutRect* content = Content()) {
            curveLayout = content->GetSceneObject()->GetComponent<CurveLayout>();
        }
    }
    return curveLayout.Get();
}

}  // namespace Brevant::App::PreGame
