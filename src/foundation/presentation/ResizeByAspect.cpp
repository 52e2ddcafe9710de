/*
 * Multiplies an object's local scale by the screen's aspect ratio over the game's. Start computes
 * the factor and fetches the transform once, and the later per-frame passes reuse both.
 */
#include "foundation/presentation/ResizeByAspect.h"

#include "engine/loop/Screen.h"
#include "foundation/defines/GameDefine.h"

namespace Brevant::Common {

void ResizeByAspect::OnStart() {
    using Brevant::Define::GameDefine;
    // Without the casts, integer division would turn 750 / 1334 into 0.
    const float screenAspect =
        static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    const float gameAspect = static_cast<float>(GameDefine::GameScreenBaseWidth()) /
                             static_cast<float>(GameDefine::GameScreenBaseHeight());
    scaleRate = screenAspect / gameAspect;
    trans = GetTransform();
    scale();
    if (resizeTiming == ResizeTiming::OnlyStart) {
        // Only the per-frame work stops: the object stays shown.
        SetEnabled(false);
    }
}

void ResizeByAspect::OnUpdate() {
    if (resizeTiming == ResizeTiming::EveryFrame) {
        scale();
    }
}

void ResizeByAspect::OnLateUpdate() {
    if (resizeTiming == ResizeTiming::EveryFrameLate) {
        scale();
    }
}

void ResizeByAspect::scale() {
    // Builds on the current scale: at rate 2, 1 becomes 2, then 4 unless reset between calls.
    trans->SetLocalScale(trans->LocalScale() * scaleRate);
}

}  // namespace Brevant::Common
