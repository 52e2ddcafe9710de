/*
 * Fills the event points panel and reveals it block by block. GroupByPoint condenses single
 * treasures into one entry per value, the form in which SetUI expects its rows. SetUI stores the
 * data before its two helpers run, since both read it unchecked, and the member step also decides
 * whether the later reveal includes a bonus block. The rows are a pool that grows on demand and is
 * reused by the next SetUI.
 */
#include "scenes/result/events/UIEventTowerEventPointView.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/routine/WaitInstructions.h"
#include "ui/common/SetActiveIfPresent.h"
#include "scenes/result/events/EventEffectLookup.h"
#include "scenes/result/events/EventResultText.h"
#include "scenes/result/events/PanelMotion.h"

namespace Brevant::Scenes::GameResult {

using UI::SetActiveIfPresent;

std::vector<UIEventTowerEventPointListPrefab::ClassData> UIEventTowerEventPointView::GroupByPoint(
    const std::vector<Treasure>& found) {
    // The map's key order gives the ascending result: values 50, 10 and 50 come out as 10 with a
    // count of 1, then 50 with a count of 2.
    std::map<std::int32_t, UIEventTowerEventPointListPrefab::ClassData> byPoint;
    for (const Treasure& treasure : found) {
        auto& group = byPoint[treasure.Point];
        // Indexing the map creates a missing entry with a zero count, so zero marks a group seen
        // for the first time.
        if (group.PointNum == 0) {
            // The first treasure of a value stands for its group.
            group.Point = treasure.Point;
            group.ItemId = treasure.ItemId;
        }
        ++group.PointNum;
    }
    std::vector<UIEventTowerEventPointListPrefab::ClassData> groups;
    for (const auto& [point, group] : byPoint) {
        groups.push_back(group);
    }
    return groups;
}

void UIEventTowerEventPointView::SetUI(ClassData data) {
    using EventResultText::N0;
    classData = std::move(data);
    if (imageTitle && classData->DeedBoxNum < 1) {
        imageTitle->SetEnabled(false);
    }
    if (textDeedBoxNum) {
        textDeedBoxNum->SetText("<size=24>×</size>" + N0(classData->DeedBoxNum));
    }
    if (textMemberBonus) {
        textMemberBonus->SetText("+" + N0(classData->MemberBonus));
    }
    if (textHeart) {
        textHeart->SetText(N0(classData->HeartNum));
    }
    if (textAllEventPoint) {
        textAllEventPoint->SetText(N0(classData->EventPointAll) + "pt");
    }
    SetUIMember();
    SetUIEventPoint();
}

void UIEventTowerEventPointView::SetUIMember() {
    // The grid's answer is kept for procPlayAnim, which gives the bonus block a turn only if it is
    // true.
    isBonusShown = bonusGrid.SetUIMember(classData->Members, classData->MemberHelper, FindTowerEventEffect);
}

void UIEventTowerEventPointView::SetUIEventPoint() {
    // Every row is hidden first because the pool may hold more rows than the new data needs.
    for (const auto& row : listEventPoint) {
        if (row) {
            row->GetSceneObject()->SetActive(false);
        }
    }
    // More kinds of treasure than the template's rows get rows of their own.
    while (listEventPoint.size() < classData->EventPoints.size() && objEventPointPrefab && transEventPointGrid) {
        Engine::SceneObject* made = objEventPointPrefab->Instantiate(transEventPointGrid->GetTransform(), true);
        auto* row = made->GetComponent<UIEventTowerEventPointListPrefab>();
        // Without the row component the list could not grow and the loop would never end, so the
        // copy is destroyed and the loop left.
        if (!row) {
            Engine::Destroy(made);
            break;
        }
        listEventPoint.emplace_back(row);
    }
    // With 5 kinds, 3 rows and no template to copy, 3 are shown; with 2 kinds and 3 rows, 2 are.
    const std::size_t shown = std::min(listEventPoint.size(), classData->EventPoints.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (listEventPoint[i]) {
            // Activation comes before SetUI, because the row hides itself again when its count is
            // zero.
            listEventPoint[i]->GetSceneObject()->SetActive(true);
            listEventPoint[i]->SetUI(classData->EventPoints[i]);
        }
    }
}

void UIEventTowerEventPointView::MoveIn(Action onFinish) {
    GetSceneObject()->SetActive(true);
    PanelMotion::Play(*this, popUpAnim, PanelMotion::AnimType::In, std::move(onFinish));
}

void UIEventTowerEventPointView::MoveOut(Action onFinish) {
    PanelMotion::Play(*this, popUpAnim, PanelMotion::AnimType::Out, std::move(onFinish));
}

void UIEventTowerEventPointView::PlayAnim() {
    playAnim();
}

void UIEventTowerEventPointView::playAnim() {
    StartRoutine(procPlayAnim(Engine::Ref<UIEventTowerEventPointView>(this)));
}

// With the default times the blocks appear at 0.3, 0.6, 0.9 and 1.2 seconds; without a bonus its
// pause is dropped too, and the total comes at 0.9.
Engine::Routine UIEventTowerEventPointView::procPlayAnim(Engine::Ref<UIEventTowerEventPointView> self) {
    co_yield Engine::WaitForSeconds{self->timeViewDelay};
    SetActiveIfPresent(self->objDeedBox, true);
    co_yield Engine::WaitForSeconds{self->timeViewWait};
    SetActiveIfPresent(self->objEventPoint, true);
    if (self->isBonusShown) {
        co_yield Engine::WaitForSeconds{self->timeViewWait};
        SetActiveIfPresent(self->objMemberBonus, true);
    }
    co_yield Engine::WaitForSeconds{self->timeViewWait};
    SetActiveIfPresent(self->objEventPointAll, true);
}

}  // namespace Brevant::Scenes::GameResult
