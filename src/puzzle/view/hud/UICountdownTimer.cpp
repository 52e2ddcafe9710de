/*
 * Turns the remaining seconds into a shown digit and a tick. SetCount hides the object outside its
 * range, and setNumber compares with the last digit and the last second, so that text and sound
 * follow changes and not every call.
 */
#include "puzzle/view/hud/UICountdownTimer.h"

#include <cmath>
#include <string>

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/StageServices.h"

namespace Brevant::Scenes::Puzzle {

void UICountdownTimer::SetCount(float remainingSeconds) {
    // The upper limit is exclusive: 5.0 is still hidden, 4.9 is shown.
    if (remainingSeconds < UNDER_LIMIT || remainingSeconds >= OVER_LIMIT) {
        setNumber(0);
        GetSceneObject()->SetActive(false);
        SetEnabled(false);
        return;
    }
    if (remainingSeconds >= 1.0f) {
        GetSceneObject()->SetActive(true);
    }
    // At 4.3 seconds the second used for the tick is 5, and setNumber gets 4, which it shows as 5.
    _nowCount = static_cast<int32_t>(std::ceil(remainingSeconds));
    setNumber(static_cast<int32_t>(remainingSeconds));
}

void UICountdownTimer::setNumber(int32_t count) {
    if (Engine::StateAnimator* anim = _countDownAnim.Get(); anim && anim->IsActiveAndEnabled()) {
        anim->SetInteger(FeverCountParameter, count >= 0 ? 1 : 0);
    }
    if (count + 1 != oldCount) {
        oldCount = count + 1;
        if (Engine::TextWidget* text = _countText.Get()) {
            text->SetText(std::to_string(oldCount));
        }
    }
    if (_nowCount != _preCount) {
        _preCount = _nowCount;
        StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeCountDown);
    }
}

}  // namespace Brevant::Scenes::Puzzle
