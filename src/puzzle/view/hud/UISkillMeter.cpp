/*
 * Turns a fill value into the look of a skill button. The slider is set first, then the comparison
 * of value and maximum picks the ready or the filling look, and both looks go through one method
 * that keeps button, leader picture and animator in step. Each widget is checked separately, so an
 * unset one does not hold back the others.
 */
#include "puzzle/view/hud/UISkillMeter.h"

#include <algorithm>

#include "engine/animation/StateAnimator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/counters/SkillConductor.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr Engine::Color kSkillDisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void UISkillMeter::Init() {
    if (Engine::SliderWidget* meter = skillMeater.Get()) {
        meter->SetValue(0.0f);
    }
}

void UISkillMeter::UpdateSkillMeter(float value, float maximum) {
    if (Engine::SliderWidget* meter = skillMeater.Get()) {
        if (maximum > 0.0f) {
            meter->SetRange(0.0f, maximum);
            meter->SetValue(std::clamp(value, 0.0f, maximum));
        } else {
            // Nothing to fill: shown full rather than as the empty share of an empty range.
            meter->SetRange(0.0f, 1.0f);
            meter->SetValue(1.0f);
        }
    }
    // Compares the unclamped value, so 120 of 100 is ready, and so is 0 of 0, which matches the
    // full gauge drawn above.
    if (value < maximum) {
        SetSkillBtnDisableColor();
    } else {
        SetSkillBtnEnableColor();
    }
}

// In the tutorial the button looks ready even while its use is held back, so the player sees it fill.
void UISkillMeter::SetSkillBtnEnableColor() {
    // Once the tutorial is over, a full meter still shows the grey face while SkillConductor holds
    // the button back.
    if (StageServices::IsTutorialEnd() && !SkillConductor::IsSkillBtnUseEnable()) {
        SetSkillBtnDisableColor();
        return;
    }
    showFace(replaceSprites.Filled, 1, true);
}

void UISkillMeter::SetSkillBtnDisableColor() {
    showFace(replaceSprites.Shortage, 0, false);
}

void UISkillMeter::showFace(const std::shared_ptr<Engine::Sprite>& face, int skillMax, bool enabled) {
    const Engine::Color colour = enabled ? Engine::Color::White() : kSkillDisabledGrey;
    if (Engine::ImageWidget* button = skillBtnImage.Get()) {
        // The picture changes only when both faces are set, so a null face is never assigned; the
        // colour still tells the two states apart.
        if (replaceSprites.Filled && replaceSprites.Shortage) {
            button->SetSprite(face);
        }
        button->SetColor(colour);
    }
    if (Engine::ImageWidget* leader = skillCharImage.Get()) {
        leader->SetColor(colour);
    }
    if (Engine::StateAnimator* anim = skillBtnAnim.Get()) {
        anim->SetInteger(SkillMaxParameter, skillMax);
    }
}

void UISkillMeter::SetLeaderSprite(std::shared_ptr<Engine::Sprite> picture) {
    if (Engine::ImageWidget* leader = skillCharImage.Get()) {
        leader->SetSprite(std::move(picture));
        leader->SetEnabled(true);
    }
}

}  // namespace Brevant::Scenes::Puzzle
