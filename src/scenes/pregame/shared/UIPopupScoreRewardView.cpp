/*
 * Fills the popup: it makes the rows of both ladders from their templates, scrolls each ladder to
 * a given row and switches the optional parts on and off. The rows made are remembered in
 * instancedObject, which OnDestroy walks to destroy them. Widgets, templates and scroll areas may
 * be unset, and the step that needs one is then skipped.
 */
#include "scenes/pregame/shared/UIPopupScoreRewardView.h"

#include <algorithm>

#include "foundation/extensions/LongExtension.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::App::PreGame {

using UI::SetActiveIfPresent;

// Maps a row index to a share of the rows that don't fit. With 10 rows and 4 shown, 6 are hidden
// and a step is 1/6, so index 3 gives 0.5 and index 8 is held at 1.
float UIPopupScoreRewardView::ScrollPosition(std::int32_t index, std::size_t rowCount,
                                             std::int32_t shownRows) {
    const auto hidden = static_cast<std::int32_t>(rowCount) - shownRows;
    // When every row fits, a step of 1 avoids a division by zero or a negative step; index 0 then
    // gives 0 and any later index gives 1.
    const float step = hidden < 1 ? 1.0f : 1.0f / static_cast<float>(hidden);
    // An index past the rows that fit would scroll off the list's end.
    return std::clamp(static_cast<float>(index) * step, 0.0f, 1.0f);
}

// Adds to the rows already there; nothing is removed before OnDestroy.
void UIPopupScoreRewardView::SetUI(const std::vector<WeeklyData>& listData,
                                   const std::vector<HighScoreData>& listHighScoreData) {
    if (objListPrefab) {
        for (const WeeklyData& data : listData) {
            Engine::SceneObject* made = objListPrefab->Instantiate(transGrid.Get());
            if (auto* row = made->GetComponent<UIPopupScoreRewardListPrefab>()) {
                row->SetUI(data);
            }
            // Recorded even if the row component was not found, so the object is still destroyed
            // with the view.
            instancedObject.emplace_back(made);
        }
    }
    if (objListPrefabHighScore) {
        for (const HighScoreData& data : listHighScoreData) {
            Engine::SceneObject* made = objListPrefabHighScore->Instantiate(transGridHighScore.Get());
            if (auto* row = made->GetComponent<UIPopupScoreRewardListHighScorePrefab>()) {
                row->SetUI(data);
            }
            instancedObject.emplace_back(made);
        }
    }
}

void UIPopupScoreRewardView::SetUI(std::int32_t clearIndex, std::int32_t clearIndexHighScore,
                                   const std::vector<WeeklyData>& listData,
                                   const std::vector<HighScoreData>& listHighScoreData) {
    // The rows go in first, so each ladder has its content before its position is set.
    SetUI(listData, listHighScoreData);
    if (scrollRect) {
        const float p = ScrollPosition(clearIndex, listData.size(), showInListObjCount);
        // Both axes get the same value; the template's scroll areas have only their vertical axis
        // enabled.
        scrollRect->SetNormalizedPosition({p, p});
    }
    if (scrollRectHighScore) {
        const float p =
            ScrollPosition(clearIndexHighScore, listHighScoreData.size(), showInListObjCountHighScore);
        scrollRectHighScore->SetNormalizedPosition({p, p});
    }
}

void UIPopupScoreRewardView::SetUIScore(std::uint64_t highScore, std::uint64_t totalScore) {
    UI::SetTextIfPresent(textHighScore, Extensions::LongExtension::ToCammaSeparated(highScore));
    UI::SetTextIfPresent(textTotalScore, Extensions::LongExtension::ToCammaSeparated(totalScore));
}

void UIPopupScoreRewardView::SetUISocreTimeLimit(const std::string& limit) {
    UI::SetTextIfPresent(textScoreTimeLimit, limit);
}

// One flag drives both sections with opposite values, so the two ladders never end up shown
// together after this call.
void UIPopupScoreRewardView::SetActiveHiscore(bool isActive) {
    SetActiveIfPresent(objHighScore, isActive);
    SetActiveIfPresent(objScore, !isActive);
}

void UIPopupScoreRewardView::SetActiveRanikingButton(bool isActive) {
    SetActiveIfPresent(objRankingButton, isActive);
}

void UIPopupScoreRewardView::SetActiveTab(bool isActive) {
    SetActiveIfPresent(objTab, isActive);
}

void UIPopupScoreRewardView::PlayRewardAnim() {
    if (animatorTitle) {
        animatorTitle->SetTrigger("HighScore");
    }
}

void UIPopupScoreRewardView::SetActiveGetEffect(bool isActive) {
    SetActiveIfPresent(objGetEffect, isActive);
}

void UIPopupScoreRewardView::OnDestroy() {
    for (const auto& made : instancedObject) {
        // A row may already be gone by now, so each reference is tested before it is destroyed.
        if (made) {
            Engine::Destroy(made.Get());
        }
    }
    instancedObject.clear();
}

}  // namespace Brevant::App::PreGame
