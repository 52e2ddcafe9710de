/*
 * Lights one star per finished daily mission, then shows either the renewal time or the progress
 * of the current mission. Init reads the list once and keeps none of it.
 */
#include "scenes/pregame/panel/UIDailyMission.h"

#include <algorithm>
#include <string>

#include "player/missions/DailyMissionArrayExtension.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::PreGame {

using UI::SetActiveIfPresent;

void UIDailyMission::Init(const std::vector<std::shared_ptr<App::ClientData::Mission::DailyMission>>& daily) {
    // A null entry counts as not complete but still adds to the size, so a list holding one never
    // reaches the all-done case.
    const auto complete = static_cast<std::size_t>(std::count_if(
        daily.begin(), daily.end(), [](const auto& mission) { return mission && mission->IsComplete(); }));
    for (std::size_t i = 0; i < arrStars.size(); ++i) {
        // Stars fill by count, not by mission: with two complete, stars 0 and 1 are lit whichever
        // two they are.
        SetActiveIfPresent(arrStars[i], i < complete);
    }
    // An empty list lands here too, as 0 equals 0.
    if (complete == daily.size()) {
        SetActiveIfPresent(nodeProgress, false);
        if (textMissionUpdateTime) {
            textMissionUpdateTime->GetSceneObject()->SetActive(true);
            textMissionUpdateTime->SetText(App::ClientData::Mission::DailyMission::RefreshTimeDescription());
        }
        return;
    }
    const auto current = App::ClientData::Mission::DailyMissionArrayExtension::FindCurrent(daily);
    // With no current mission found, the texts and the bar keep their last content.
    if (current) {
        SetTextIfPresent(textProgress, current->Description());
        SetTextIfPresent(textValue, std::to_string(current->ProgressCurrent()));
        SetTextIfPresent(textValueMax, "/" + std::to_string(current->ProgressMax()));
        if (sliderProgress) {
            sliderProgress->SetValue(current->ProgressRate());
        }
    }
    if (textMissionUpdateTime) {
        textMissionUpdateTime->GetSceneObject()->SetActive(false);
    }
}

}  // namespace Brevant::UI::PreGame
