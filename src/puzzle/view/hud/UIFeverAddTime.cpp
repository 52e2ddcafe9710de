/*
 * Shows the seconds that showtime adds: the number is written first, then the badge's animator
 * flag is raised, and either widget may be absent.
 */
#include "puzzle/view/hud/UIFeverAddTime.h"

#include "engine/animation/StateAnimator.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Scenes::Puzzle {

void UIFeverAddTime::SetAddTimeValue(float seconds) {
    if (Engine::TextWidget* text = _timeValueText.Get()) {
        text->SetText(Solvane::CompositeFormat::ToText(seconds));
    }
    if (Engine::StateAnimator* anim = _anim.Get()) {
        anim->SetBool(AddTimeOnParameter, true);
    }
}

}  // namespace Brevant::Scenes::Puzzle
