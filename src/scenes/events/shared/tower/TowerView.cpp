/*
 * Draws the area buttons and passes taps on to the page and to the tower of the shown area. The
 * page first sends the spots, which set the difficulty, then the button data drawn for that
 * difficulty. A tap on a button only asks the page to move; the highlight changes when the page
 * runs the callback it was given. Area numbers count from 1, while `oldArea` and the vectors count
 * from 0. Template parts that are not set are skipped.
 */
#include "scenes/events/shared/tower/TowerView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/time/DateUtil.h"
#include "foundation/text/LocalizedManager.h"
#include "scenes/events/shared/tower/TowerViewArea.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::PreGame::Event::Tower {

// 12 of 30 gives "<color=yellow>12</color>/30"; the tag is rich text markup that colours only the
// cleared count.
std::string TowerView::StepNumText(std::int32_t clear, std::int32_t max) {
    return Solvane::CompositeFormat::Format("<color=yellow>{0}</color>/{1}", clear, max);
}

TowerView::AreaButtonLook TowerView::LookOf(const AreaData& area, bool hardView, Solvane::DateTime now,
                                            const Solvane::CultureInfo& culture) {
    AreaButtonLook look;
    // The hard view depends on the normal part being complete and does not look at the opening
    // date.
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
    // An area opens at the exact moment of its date, since only a later date holds it shut. March
    // 5th at 09:30 reads "3/05 09:30" with OPEN on the next line in the invariant culture.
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

namespace {

template <class Widget>
void showTowerViewPart(const Engine::Ref<Widget>& part, bool shown) {
    if (part) {
        part->GetSceneObject()->SetActive(shown);
    }
}

void showTowerViewObject(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// The object's visibility follows whether there is a value, so a text from an earlier draw is
// hidden rather than left standing.
void setTowerViewText(const Engine::Ref<Engine::TextWidget>& text, const std::optional<std::string>& value) {
    showTowerViewPart(text, value.has_value());
    if (text && value) {
        text->SetText(*value);
    }
}

}  // namespace

// Takes an area number from 1 and gives null for 0, negatives or numbers past the template's
// buttons, so callers test the result.
TowerView::AreaButton* TowerView::button(std::int32_t area) {
    const std::int32_t index = area - 1;
    return index >= 0 && static_cast<std::size_t>(index) < objAreaButton.size() ? &objAreaButton[static_cast<std::size_t>(index)]
                                                                               : nullptr;
}

void TowerView::SetUIAreaSpot(const TowerViewArea::ClassData& data) {
    // Must run before the new data overwrites the old. Going from area 2 to 3 stores 1, and
    // SetActiveAreaButton then frees button 1 + 1 = 2. With no spots shown yet there is no earlier
    // area to remember.
    if (!classDataViewArea.listData.empty()) {
        oldArea = classDataViewArea.AreaNo - 1;
    }
    classDataViewArea = data;
    isHardView = data.isHard;
    if (towerViewArea) {
        towerViewArea->SetUISpot(data);
    }
}

// Touches only the interactable flag; the shown area's button is held by SetEnabled instead, so a
// redraw does not free it.
void TowerView::drawAreaButton(AreaButton& area, const AreaButtonLook& look) const {
    if (area.buttonArea) {
        area.buttonArea->SetInteractable(look.interactable);
    }
    showTowerViewPart(area.imageComplete, look.complete);
    setTowerViewText(area.textStepNum, look.stepNum);
    setTowerViewText(area.textOpenDate, look.openDate);
    showTowerViewPart(area.imageHardIcon, look.hardIcon);
    showTowerViewPart(area.imageHardLock, look.hardLock);
}

void TowerView::SetUIAreaButtonDate(const ClassData& data) {
    // Kept because the hard switch redraws from it and SetActiveAreaButton reads the completion
    // from it. The hard switch passes this very member in, which makes the assignment a harmless
    // self-copy.
    classData = data;
    const auto now = Common::Utility::DateUtil::Now();
    const auto& culture = Solvane::Localize::LocalizedManager::GetCurrentLanguageCulture();
    // Stops at the shorter of the two lists, so a template with fewer buttons than areas, or the
    // reverse, stays in bounds.
    for (std::size_t k = 0; k < objAreaButton.size() && k < classData.areaData.size(); ++k) {
        drawAreaButton(objAreaButton[k], LookOf(classData.areaData[k], isHardView, now, culture));
    }
}

void TowerView::SetActiveAreaButton(std::int32_t area) {
    // The old button is freed before the new one is lit. When both are the same area, as after a
    // difficulty switch, this order leaves it lit.
    if (AreaButton* before = button(oldArea + 1)) {
        if (before->buttonArea) {
            before->buttonArea->SetEnabled(true);
        }
        showTowerViewPart(before->imageNowPos, false);
        showTowerViewObject(before->objBgEffNormal, false);
        showTowerViewObject(before->objBgEffHard, false);
    }
    classDataViewArea.AreaNo = area;
    if (AreaButton* shown = button(area)) {
        if (shown->buttonArea) {
            shown->buttonArea->SetEnabled(false);
        }
        showTowerViewPart(shown->imageNowPos, true);
        showTowerViewObject(shown->objBgEffHard, isHardView);
        showTowerViewObject(shown->objBgEffNormal, !isHardView);
    }
    // Clamped so that area 0 reads the first entry instead of wrapping to a huge index; an area
    // past the data counts as not complete.
    const std::size_t index = static_cast<std::size_t>(std::max(area - 1, 0));
    const bool normalComplete = index < classData.areaData.size() && classData.areaData[index].isComplete;
    if (onHardButton) {
        onHardButton(isHardView || normalComplete, !isHardView);
    }
    classDataViewArea.isHard = isHardView;
}

// Without a picture the markers keep the sprite they have.
void TowerView::SetUINowIcon(const std::shared_ptr<Engine::Sprite>& picture) {
    for (AreaButton& area : objAreaButton) {
        if (area.imageNowPos && picture) {
            area.imageNowPos->SetSprite(picture);
        }
    }
}

void TowerView::OnClickAreaButton(std::int32_t area) {
    if (!onAreaButton) {
        return;
    }
    // The callback may run long after the tap, so the view is held by a Ref and tested again
    // before use. The difficulty is passed unchanged: an area button does not switch modes.
    onAreaButton(area, isHardView, [self = Engine::Ref<TowerView>(this), area] {
        if (self) {
            self->SetActiveAreaButton(area);
        }
    });
}

void TowerView::OnClickHardMode() {
    // Flipped first, because the button redraw and the move request below both read the new value.
    isHardView = !isHardView;
    if (onHardButton) {
        onHardButton(true, isHardView);
    }
    SetUIAreaButtonDate(classData);
    // Copied so the callback lights the area that was shown at the tap, even if the shown area
    // changes before it runs.
    const std::int32_t area = classDataViewArea.AreaNo;
    if (onHardMode) {
        onHardMode(area, isHardView, [self = Engine::Ref<TowerView>(this), area] {
            if (self) {
                self->SetActiveAreaButton(area);
            }
        });
    }
}

void TowerView::SetActiveViewStage(bool shown) {
    showTowerViewObject(objAreaBlock, shown);
    if (towerViewArea) {
        towerViewArea->SetActiveViewStage(shown);
    }
}

// With no tower to animate, both callbacks still run at once, the rise before the finish, so a
// caller waiting on them goes on. The early return matters: after the moves the two functions must
// not be called here.
void TowerView::SetPosMemberIcon(std::int32_t spot, std::function<void()> onFinished,
                                 std::function<void()> onUpAnimFinished, bool isScrollAnim) {
    if (towerViewArea) {
        towerViewArea->SetPosMemberIcon(spot, std::move(onFinished), std::move(onUpAnimFinished), isScrollAnim);
        return;
    }
    Extensions::ActionExtension::SafeCall(onUpAnimFinished);
    Extensions::ActionExtension::SafeCall(onFinished);
}

void TowerView::UpdateUIMemberIcon(const App::ClientData::Unit& team) {
    if (towerViewArea) {
        towerViewArea->UpdateUIMemberIcon(team);
    }
}

// This and the three spot steps below leave the choice of spot to the tower and do nothing without
// one.
void TowerView::OnClickSpotMax() {
    if (towerViewArea) {
        towerViewArea->OnClickSpotMax();
    }
}

void TowerView::OnClickSpotMin() {
    if (towerViewArea) {
        towerViewArea->OnClickSpotMin();
    }
}

void TowerView::OnClickSpotNext() {
    if (towerViewArea) {
        towerViewArea->OnClickSpotNext();
    }
}

void TowerView::OnClickSpotPrev() {
    if (towerViewArea) {
        towerViewArea->OnClickSpotPrev();
    }
}

void TowerView::EndEvent() {
    showTowerViewObject(objAreaBlock, false);
    if (towerViewArea) {
        towerViewArea->EndEvent();
    }
}

// The result is a reference, so the empty case needs a list that outlives the call; the static one
// serves every view.
const std::vector<std::shared_ptr<Engine::Sprite>>& TowerView::GetStepIcon() const {
    static const std::vector<std::shared_ptr<Engine::Sprite>> none;
    return towerViewArea ? towerViewArea->GetStepIcon() : none;
}

const std::vector<std::shared_ptr<Engine::Sprite>>& TowerView::GetStepIconBig() const {
    static const std::vector<std::shared_ptr<Engine::Sprite>> none;
    return towerViewArea ? towerViewArea->GetStepIconBig() : none;
}

Engine::SceneObject* TowerView::GetMemberIcon() const { return towerViewArea ? towerViewArea->GetMemberIcon() : nullptr; }

}  // namespace Brevant::Scenes::PreGame::Event::Tower
