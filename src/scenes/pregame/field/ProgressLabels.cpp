/*
 * Writes a mission's value and goal into two text widgets and switches both together; either
 * widget may be missing.
 */
#include "scenes/pregame/field/ProgressLabels.h"

#include "foundation/extensions/LongExtension.h"

namespace Brevant::App::PreGame {

void ProgressLabels::SetValues(std::int64_t value, std::int64_t max) {
    using Extensions::LongExtension;
    if (TextProgress) {
        TextProgress->SetText(LongExtension::ToCammaSeparated(value));
    }
    // The slash belongs to the goal's text, so it disappears together with the goal.
    if (TextGoal) {
        TextGoal->SetText("/" + LongExtension::ToCammaSeparated(max));
    }
}

void ProgressLabels::SetDisplay(bool enable) {
    if (TextProgress) {
        TextProgress->SetEnabled(enable);
    }
    if (TextGoal) {
        TextGoal->SetEnabled(enable);
    }
}

}  // namespace Brevant::App::PreGame
