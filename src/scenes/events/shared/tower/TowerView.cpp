#include "scenes/events/shared/tower/TowerView.h"

#include "foundation/text/CompositeFormat.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

std::string TowerView::StepNumText(std::int32_t clear, std::int32_t max) {
    return Solvane::CompositeFormat::Format("<color=yellow>{0}</color>/{1}", clear, max);
}

TowerView::AreaButtonLook TowerView::LookOf(const AreaData& area, bool hardView, Solvane::DateTime now,
                                            const Solvane::CultureInfo& culture) {
    AreaButtonLook look;
    if (hardView) {
        look.interactable = area.isComplete;
        look.hardLock = !area.isComplete;
        look.hardIcon = true;
        look.complete = area.isCompleteHard;
        if (!area.isCompleteHard) {
            look.stepNum = StepNumText(area.stepNumClearHard, area.stepNumMaxHard);
        }
        return look;
    }
    if (area.dateAreaOpen > now) {
        look.interactable = false;
        look.openDate = area.dateAreaOpen.ToString("M/dd HH:mm", culture) + "\n OPEN";
        return look;
    }
    look.complete = area.isComplete;
    if (!area.isComplete) {
        look.stepNum = StepNumText(area.stepNumClear, area.stepNumMax);
    }
    return look;
}

}  // namespace Brevant::Scenes::PreGame::Event::Tower
