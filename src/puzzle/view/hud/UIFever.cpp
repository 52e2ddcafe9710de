/*
 * Drives the showtime meter and the effects around it. UpdateFeverMeater sets the slider;
 * FeverLightOn and FeverLightOff switch the meter's animator, the glowing picture and the separate
 * score count, and OnUpdate animates the glow while the light is on. Init has to come before the
 * light, as it finds the meter's animator and gives the picture its own material.
 */
#include "puzzle/view/hud/UIFever.h"

#include "engine/animation/StateAnimator.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/defines/GameDefine.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/view/hud/UIColorAnimator.h"
#include "puzzle/view/hud/UIFeverAddTime.h"

namespace Brevant::Scenes::Puzzle {

void UIFever::Init() {
    _isFeverLight_on = false;
    if (Engine::SliderWidget* meter = _feverMeater.Get()) {
        _feverMeaterAnimator = meter->GetSceneObject()->GetComponent<Engine::StateAnimator>();
    }
    if (Engine::ImageWidget* image = feverImage.Get()) {
        image->GetSceneObject()->SetActive(false);
        // Copied once: on a second Init the picture already holds the copy. Without a copy, the
        // light's values would go into a material that other pictures may share.
        if (!feverMaterial) {
            const std::shared_ptr<Engine::Material> shared = image->SharedMaterial();
            feverMaterial =
                shared ? std::make_shared<Engine::Material>(*shared) : std::make_shared<Engine::Material>();
            image->SetSharedMaterial(feverMaterial);
        }
    }
}

void UIFever::UpdateFeverMeater(float value, bool isFever) {
    Engine::SliderWidget* meter = _feverMeater.Get();
    if (!meter) {
        return;
    }
    const PuzzleOptions& options = PuzzleOptions::Current();
    float maximum = options.FeverTime();
    if (!isFever) {
        // The whole of the or is the condition: a finished tutorial or the skill viewer gets the
        // normal limit, anything else the tutorial's. During showtime the maximum stays at
        // showtime's length.
        maximum = StageServices::IsTutorialEnd() || AppData::IsSkillViewerMode()
                      ? static_cast<float>(options.FeverMeaterLimit())
                      : static_cast<float>(PuzzleDefine::TutorialFeverGuageLimit);
    }
    meter->SetRange(0.0f, maximum);
    meter->SetValue(value);
}

void UIFever::FeverLightOn(UIFeverScoreCount::Settle onSettle, bool visibleCount) {
    setLight(true);
    if (UIFeverAddTime* added = _feverAddTime.Get()) {
        added->SetAddTimeValue(Define::GameDefine::FeverModeAddTime);
    }
    if (UIFeverScoreCount* count = _feverScoreCount.Get()) {
        if (visibleCount) {
            count->Begin(std::move(onSettle));
        } else {
            // The count still runs and hands on its total at the end; what is left out is the move
            // parameter that brings it into view.
            count->SetDidAct(std::move(onSettle));
        }
    }
    if (Engine::ImageWidget* image = feverImage.Get()) {
        image->GetSceneObject()->SetActive(true);
    }
}

// The light goes out at once, but End() merely marks the count as ended; the total follows after
// pending scores have arrived and the move has played.
void UIFever::FeverLightOff() {
    setLight(false);
    if (UIFeverScoreCount* count = _feverScoreCount.Get()) {
        count->End();
    }
    if (Engine::ImageWidget* image = feverImage.Get()) {
        image->GetSceneObject()->SetActive(false);
    }
}

void UIFever::setLight(bool on) {
    _isFeverLight_on = on;
    if (Engine::StateAnimator* anim = _feverMeaterAnimator.Get()) {
        anim->SetBool(FeverParameter, on);
    }
    if (UIColorAnimator* gauge = feverGauge.Get()) {
        gauge->SetEnabled(on);
    }
}

// Each true has to be matched by a false once its score is in, because the count holds back its
// closing move until the number outstanding is zero.
void UIFever::UpdateFeverScoreAppointment(bool add) {
    if (UIFeverScoreCount* count = _feverScoreCount.Get()) {
        add ? count->AddScoreAppoint() : count->SubScoreAppoint();
    }
}

// The score is added to the count's target, so a caller passes each gain: 300 and then 200 make
// 500.
void UIFever::SetTargetScore(uint64_t score) {
    if (UIFeverScoreCount* count = _feverScoreCount.Get()) {
        count->SetTargetScore(score);
    }
}

// The light breathes at real time, so a slowed or paused play keeps it moving.
void UIFever::OnUpdate() {
    if (!_isFeverLight_on || !feverMaterial) {
        return;
    }
    const auto now = static_cast<float>(FrameTime::Current().realtime);
    feverMaterial->SetFloat(LightAlphaA, feverLightFadeA.Evaluate(now));
    feverMaterial->SetFloat(LightAlphaB, feverLightFadeB.Evaluate(now));
}

void UIFever::OnDestroy() {
    if (Engine::ImageWidget* image = feverImage.Get(); image && image->SharedMaterial() == feverMaterial) {
        image->SetSharedMaterial(nullptr);
    }
    feverMaterial.reset();
}

}  // namespace Brevant::Scenes::Puzzle
