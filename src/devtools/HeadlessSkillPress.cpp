#include "devtools/HeadlessSkillPress.h"

#include "devtools/HeadlessButtons.h"
#include "engine/ui/ImageWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/hud/UISkillMeter.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Support {
namespace {

using Scenes::Puzzle::UISkillMeter;

// Full, and its button's face lit: a meter ready to fire its skill as the player sees it.
bool ready(const UISkillMeter* meter) {
    const Engine::SliderWidget* fill = meter ? meter->skillMeater.Get() : nullptr;
    const Engine::ImageWidget* face = meter ? meter->skillBtnImage.Get() : nullptr;
    return fill && face && fill->Value() >= fill->MaxValue() && face->GetColor() == Engine::Color::White();
}

std::optional<HeadlessSkillPress::Choice> pressOf(const UISkillMeter* meter, Engine::ButtonWidget* widget,
                                                  const char* name) {
    // A widget that is null or of another type casts to null, so both end in the same empty
    // answer.
    const auto* button = dynamic_cast<const UI::UIButton*>(widget);
    if (!ready(meter) || !button) {
        return std::nullopt;
    }
    const std::optional<Engine::Vec2> at = HeadlessButtons::Reachable(*button);
    return at ? std::optional<HeadlessSkillPress::Choice>({*at, name}) : std::nullopt;
}

}  // namespace

std::optional<HeadlessSkillPress::Choice> HeadlessSkillPress::Choose(const Scenes::Puzzle::ScenePuzzle& scene) {
    const Scenes::Puzzle::UIGameMain* hud = scene.gameMain.Get();
    if (!hud || hud->IsSkillBoot()) {
        return std::nullopt;
    }
    // The special skill is looked at only when the leader's pair gives no point, even if both
    // meters are full.
    if (auto leader = pressOf(hud->_uiSkillMeter.Get(), hud->_uiSkillBtn.Get(), "the leader skill")) {
        return leader;
    }
    return pressOf(hud->uiSpecialSkillMater.Get(), hud->btnSpecialSkill.Get(), "the special skill");
}

}  // namespace Brevant::Support
