/*
 * Chooses which of a point's objects are active from its index and clear state.
 */
#include "scenes/pregame/field/ScrollPointView.h"

#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {

using UI::SetActiveIfPresent;

void ScrollPointView::Init(std::int32_t index, bool isClear, bool /*isStageOpen*/) {
    SetActiveIfPresent(clearPoint, isClear);
    SetActiveIfPresent(openPoint, !isClear);
    // An uncleared point at index 0 or 19 shows only the side point; a cleared one there shows the
    // clear and side points together.
    const bool atEnd = index == startPoint || index == endPoint;
    SetActiveIfPresent(sidePoint, atEnd);
    if (atEnd) {
        SetActiveIfPresent(openPoint, false);
    }
}

}  // namespace Brevant::App::PreGame
