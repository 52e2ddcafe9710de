#include "scenes/pregame/field/ScrollPointView.h"

#include "scenes/result/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {

using Scenes::GameResult::SetActiveIfPresent;

void ScrollPointView::Init(std::int32_t index, bool isClear, bool /*isStageOpen*/) {
    SetActiveIfPresent(clearPoint, isClear);
    SetActiveIfPresent(openPoint, !isClear);
    const bool atEnd = index == startPoint || index == endPoint;
    SetActiveIfPresent(sidePoint, atEnd);
    if (atEnd) {
        SetActiveIfPresent(openPoint, false);
    }
}

}  // namespace Brevant::App::PreGame
