/*
 * Passes each point of the strip its state and places the position mark; widgets that are not set
 * are skipped.
 */
#include "scenes/pregame/field/UIScrollBarView.h"

#include <string>

namespace Brevant::App::PreGame {

void UIScrollBarView::SetScrollPoint(std::int32_t index, bool isClear, bool isStageOpen) {
    if (index < 0 || index >= static_cast<std::int32_t>(scrollPointList.size())) {
        return;
    }
    if (auto& point = scrollPointList[static_cast<std::size_t>(index)]) {
        point->Init(index, isClear, isStageOpen);
    }
}

void UIScrollBarView::SetPositionIcon(std::int32_t index) {
    if (!myPosition || scrollPointList.empty()) {
        return;
    }
    Engine::Vec3 at = myPosition->LocalPosition();
    // With positionArea 300 and 20 points a step is 15, so index 3 puts the mark at x 45; y and z
    // are kept. The empty check above prevents a division by zero.
    at.x = positionArea / static_cast<float>(scrollPointList.size()) * static_cast<float>(index);
    myPosition->SetLocalPosition(at);
}

void UIScrollBarView::SetStageSideNum(std::int32_t startNum, std::int32_t endNum) {
    if (startStageNumText) {
        startStageNumText->SetText(std::to_string(startNum));
    }
    if (endStageNumText) {
        endStageNumText->SetText(std::to_string(endNum));
    }
}

}  // namespace Brevant::App::PreGame
