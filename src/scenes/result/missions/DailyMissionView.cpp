/*
 * Copies the state of the mission store into the widgets. InitDailyMission sets the clear marks
 * first, then either shows the all-clear layout or fills in the current mission. The setters it
 * calls pass over widgets that are unset.
 */
#include "scenes/result/missions/DailyMissionView.h"

#include "player/DataManager.h"

namespace Brevant::App::ClientData::Mission {

void DailyMissionView::InitDailyMission() {
    const auto& store = Core::Manager::DataManager::Instance().GetMissions();
    const auto missions = store.GetDailyMissions();
    for (std::size_t i = 0; i < missions.size(); ++i) {
        ActivityMissionClear(static_cast<std::int32_t>(i), missions[i]->IsComplete());
    }
    const auto current = store.GetCurrentDaily();
    // The marks are already set here, so they also show the completed missions in the all-clear
    // layout.
    if (!current) {
        SetDailyAllClear(true);
        return;
    }
    // A view shown all clear before may get a current mission again on a new day.
    SetDailyAllClear(false);
    SetDailyMissionText(current->Description());
    SetDailySliderText(current->GetTextProgress());
    SetDailySlider(current->ProgressRate());
    if (objDailyRewardUp) {
        objDailyRewardUp->SetActive(store.IsCampaignDailyMission());
    }
}

void DailyMissionView::SetDailyMissionText(const std::string& text) {
    if (dailyMissionText) {
        dailyMissionText->SetText(text);
    }
}

void DailyMissionView::SetDailySliderText(const std::string& text) {
    if (dailySliderText) {
        dailySliderText->SetText(text);
    }
}

void DailyMissionView::SetDailySlider(float rate) {
    if (dailySlider) {
        dailySlider->SetValue(rate);
    }
}

void DailyMissionView::ActivityMissionClear(std::int32_t index, bool active) {
    // The range is tested before the element is read, so a store with more missions than marks,
    // such as 4 for 3, fills the marks it has.
    if (index >= 0 && index < static_cast<std::int32_t>(missionClear.size()) &&
        missionClear[static_cast<std::size_t>(index)]) {
        missionClear[static_cast<std::size_t>(index)]->SetActive(active);
    }
}

// The two groups get opposite values, so they swap and never show together.
void DailyMissionView::SetDailyAllClear(bool allClear) {
    if (dailyMissionGroup) {
        dailyMissionGroup->SetActive(!allClear);
    }
    if (dailyMissionClearGroup) {
        dailyMissionClearGroup->SetActive(allClear);
    }
}

}  // namespace Brevant::App::ClientData::Mission
