/*
 * Runs the wheel in steps from OnUpdate: while isTouching is set the scroll content's travel turns
 * the ring, a release asks for a check, and once the glide is slow enough a timed snap takes over.
 * SetUI has to come first, since it builds the ring and its start angle. iViewingMin and
 * iViewingMax mark the stretch of listData on show, and ChangeListAngle shifts both when a cell
 * goes round. Opening and closing run apart from this, through slide and its completion call.
 */
#include "scenes/home/PageMainSceneHomeMissionView.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "player/DataManager.h"
#include "scenes/home/PageMainSceneHomeController.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/MissionMasterTables.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::Scenes::Home {
namespace MissionWheelRules {

namespace Master = Data::TypeMap::MasterData;

// The ring is filled from a list this long or longer; a shorter one is repeated.
constexpr std::size_t ShortList = 5;

// fmod keeps the sign of its input, so a negative rest is lifted by a full turn: 400 gives 40, and
// -30 gives 330.
float normalised(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// Without the config row the extra missions count as not released.
bool extraMissionsReleased() {
    const auto row = Master::BrevantConfigMstExtension::GetByName(Master::MemberMasterTables::Current().configs,
                                                                   "release_ExtraMissionMode");
    return row && Core::Manager::DataManager::Instance().User().Star >= row->ToInt();
}

}  // namespace MissionWheelRules

void PageMainSceneHomeMissionView::OnStart() {
    if (toggleButton) {
        // The controller is looked up at the press and not here, so it may be set after the start.
        toggleButton->Init([self = Engine::Ref<PageMainSceneHomeMissionView>(this)] {
            if (self && self->controller) {
                self->controller->onClickChangeExMission();
            }
        });
    }
}

void PageMainSceneHomeMissionView::SetUI(std::vector<Cell> list, StageType type) {
    stageType = type;
    // An empty list would never grow: it leaves the wheel empty.
    while (!list.empty() && list.size() <= MissionWheelRules::ShortList) {
        // Doubles the list until it holds more than five records, enough for the six cells: 1
        // grows to 8, 3 to 6 and 5 to 10. The count is taken before the loop, which would
        // otherwise chase the growing end.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            list.push_back(list[i]);
        }
    }
    listData = std::move(list);
    iViewingMin = 0;
    clearCells();
    createCells();
    // Cell i stands i places back, at -25°, -50° and so on to -125° for the sixth. The first keeps
    // the angle it was made with.
    for (std::size_t i = 1; i < listPrefab.size(); ++i) {
        listPrefab[i]->SetRotateRange(-static_cast<float>(i) * fIconRange);
    }
    fCircleStartAngle = fIconRange * 0.5f;
    SetWheelAngle(fCircleStartAngle);
    if (transTutorialCircle) {
        transTutorialCircle->SetLocalZRotation(fCircleStartAngle);
    }
    // Drops a drag or snap still under way, which would otherwise go on turning the new ring.
    isTouching = false;
    isCentering = false;
    isCheckCenter = false;
    isiInite = true;
    if (tutorialIcon) {
        tutorialIcon->GetSceneObject()->SetActive(Core::Manager::DataManager::Instance().Tutorial().IsTutorialStageEnd);
    }
    showToggle();
}

void PageMainSceneHomeMissionView::clearCells() {
    for (const auto& cell : listPrefab) {
        if (cell) {
            // Out of this frame's steps at once; gone at its end.
            cell->GetSceneObject()->SetActive(false);
            Engine::Destroy(cell->GetSceneObject());
        }
    }
    listPrefab.clear();
}

void PageMainSceneHomeMissionView::createCells() {
    if (!objListPrefab || !transParent) {
        // The index is set even when no cell can be made. An empty list gives -1.
        iViewingMax = static_cast<int>(std::min<std::size_t>(RingCells, listData.size())) - 1;
        return;
    }
    const std::size_t count = std::min<std::size_t>(RingCells, listData.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::SceneObject* made = objListPrefab->Instantiate(transParent.Get());
        auto* cell = made->GetComponent<PageHomeMissionListPrefab>();
        if (!cell) {
            continue;
        }
        cell->view = this;
        cell->SetUI(listData[i]);
        listPrefab.emplace_back(cell);
    }
    iViewingMax = static_cast<int>(count) - 1;
}

void PageMainSceneHomeMissionView::showToggle() {
    if (!toggleButton) {
        return;
    }
    // Without extra missions there is nothing to switch to, whatever the player's stars.
    if (Data::TypeMap::MasterData::MissionMasterTables::Current().extraMissions.GetCount() == 0) {
        toggleButton->GetSceneObject()->SetActive(false);
        return;
    }
    toggleButton->SetToggle(stageType == StageType::Normal);
    toggleButton->GetSceneObject()->SetActive(MissionWheelRules::extraMissionsReleased());
}

void PageMainSceneHomeMissionView::SetUITutorial(Cell cell) {
    if (tutorialIcon) {
        tutorialIcon->view = this;
        tutorialIcon->SetRecord(cell);
    }
    // Moved last, because the icon above still needs the record.
    tutorial = std::move(cell);
}

void PageMainSceneHomeMissionView::SetWheelAngle(float angle) {
    fAngle = MissionWheelRules::normalised(angle);
    if (transCircle) {
        transCircle->SetLocalZRotation(fAngle);
    }
}

void PageMainSceneHomeMissionView::OnUpdate() {
    if (!isiInite) {
        return;
    }
    // The order matters: the frame's drag is applied before checkCenter takes the angle as the
    // snap's start, and center then begins in the same frame.
    turn();
    checkCenter();
    center();
}

void PageMainSceneHomeMissionView::turn() {
    if (!isTouching || !scroll || !scroll->Content()) {
        return;
    }
    const float position = scroll->Content()->AnchoredPosition().x;
    // Content moved 50 to the right turns the wheel by -50 * 0.2 = -10°. Only the change since the
    // last step counts, so fScrollPos has to follow each time.
    SetWheelAngle(fAngle + (fScrollPos - position) * fCircleSpeed);
    fScrollPos = position;
}

void PageMainSceneHomeMissionView::checkCenter() {
    // Without a scroll area the speed counts as 0, and the snap begins at the next check.
    const float speed = scroll ? std::fabs(scroll->Velocity().x) : 0.0f;
    if (!isCheckCenter || speed >= fCenteringVelocity) {
        return;
    }
    if (scroll) {
        scroll->StopMovement();
    }
    v3StartPos = fAngle;
    v3EndPos = CenterTarget(fAngle, fCircleStartAngle, fIconRange);
    isCheckCenter = false;
    isTouching = false;
    isCentering = true;
    fStartTime = Engine::Time::TimeSinceLevelLoad();
}

// With start 12.5 and range 25, an angle of 40 lies in the band 37.5 to 62.5 and goes to 37.5; an
// angle of 5 lies in -12.5 to 12.5 and goes to 12.5.
float PageMainSceneHomeMissionView::CenterTarget(float angle, float startAngle, float iconRange, int loopLimit) {
    const bool down = startAngle > angle;
    const float stepBy = down ? -iconRange : iconRange;
    float low = down ? startAngle - iconRange : startAngle;
    float high = low + iconRange;
    for (int i = 0; i < loopLimit && !(low <= angle && angle <= high); ++i) {
        low += stepBy;
        high += stepBy;
    }
    return high - angle > angle - low ? low : high;
}

void PageMainSceneHomeMissionView::center() {
    if (!isCentering) {
        return;
    }
    const float elapsed = static_cast<float>(Engine::Time::TimeSinceLevelLoad() - fStartTime);
    // Halfway through the duration the wheel is halfway to its target. A duration of 0 gives the
    // full rate at once and avoids the division.
    const float rate = fCenterDuration > 0.0f ? std::clamp(elapsed / fCenterDuration, 0.0f, 1.0f) : 1.0f;
    SetWheelAngle(v3StartPos + (v3EndPos - v3StartPos) * rate);
    if (elapsed > fCenterDuration) {
        if (scroll) {
            scroll->StopMovement();
        }
        SetWheelAngle(v3EndPos);
        isCentering = false;
    }
}

void PageMainSceneHomeMissionView::mouseDownStart() {
    isTouching = true;
    isCentering = false;
    isCheckCenter = false;
}

// isTouching stays set, so the glide after the release still turns the wheel until checkCenter
// ends it.
void PageMainSceneHomeMissionView::mouseDownEnd() {
    isCheckCenter = true;
}

// Made for single steps past either end: with 8 records, 8 becomes 0 and -1 becomes 7.
int PageMainSceneHomeMissionView::wrap(int index) const {
    const int count = static_cast<int>(listData.size());
    if (index >= count) {
        return 0;
    }
    return index < 0 ? count - 1 : index;
}

// With six cells the jump is 6 * 25 = 150°. From the start with 8 records, direction 1 sends the
// cell at 0° to -150° with record 6, and direction -1 sends the one at -125° to 25° with record 7.
// Both indexes move before the record is read.
void PageMainSceneHomeMissionView::ChangeListAngle(PageHomeMissionListPrefab& cell, float angle, int direction) {
    if (listData.empty()) {
        return;
    }
    cell.SetRotateRange(angle - static_cast<float>(direction) * static_cast<float>(listPrefab.size()) * fIconRange);
    iViewingMax = wrap(iViewingMax + direction);
    iViewingMin = wrap(iViewingMin + direction);
    cell.SetUI(listData[static_cast<std::size_t>(direction < 0 ? iViewingMin : iViewingMax)]);
}

void PageMainSceneHomeMissionView::ShowTitle(const Cell& record) {
    if (textCenterTitle) {
        textCenterTitle->SetText(record.Title);
    }
    if (imageCenterTitleBg) {
        imageCenterTitleBg->SetColor(Define::GameDefine::GroupColor(record.MusicGroup));
    }
}

void PageMainSceneHomeMissionView::OnClickMission(const PageHomeMissionListPrefab& cell) {
    if (controller) {
        controller->OnClickMission(cell.Data());
    }
}

void PageMainSceneHomeMissionView::OnClickOpenMission() {
    if (UI::SceneChange::IsSceneChangeing()) {
        return;
    }
    // Enabled before the slide, so the ring is already drawn while the block rises.
    if (circleCanvas) {
        circleCanvas->SetEnabled(true);
    }
    if (!isOpening) {
        slide(fOpenHeight, true);
    }
}

// isOpening turns true only when the opening slide has ended, so a press during that slide does
// nothing.
void PageMainSceneHomeMissionView::OnClickCloseMission() {
    if (UI::SceneChange::IsSceneChangeing() || !isOpening) {
        return;
    }
    slide(0.0f, false);
}

// One slide at a time: a second press while the wheel moves would flip its state twice.
void PageMainSceneHomeMissionView::slide(float y, bool opening) {
    if (isSliding || !objAnimBg) {
        return;
    }
    isSliding = true;
    Engine::TweenOptions options;
    options.time = fAnimDuration;
    // OutBack runs a little past the target and settles; InBack draws back a little before it
    // leaves.
    options.ease = opening ? Engine::Ease::OutBack : Engine::Ease::InBack;
    options.isLocal = true;
    options.onComplete = [self = Engine::Ref<PageMainSceneHomeMissionView>(this)] {
        if (self) {
            self->EndAnimMissionButton();
        }
    };
    Engine::Tweens::MoveTo(objAnimBg.Get(), {0.0f, y, 0.0f}, std::move(options));
}

// The state flips here, at the slide's end. After opening, wasOpening is false and the back key
// goes off; after closing it is true and the key works again.
void PageMainSceneHomeMissionView::EndAnimMissionButton() {
    isSliding = false;
    const bool wasOpening = isOpening;
    isOpening = !isOpening;
    if (controller) {
        controller->SetEnableBackToTitle(wasOpening);
    }
    // Waits for the end of the closing slide, so the ring stays drawn on its way down.
    if (!isOpening && circleCanvas) {
        circleCanvas->SetEnabled(false);
    }
}

}  // namespace Brevant::Scenes::Home
