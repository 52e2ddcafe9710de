/*
 * Fills one row of the achievement list from a stage's data. The three mission kinds go through
 * one helper, which hides a kind with nothing cleared. Widgets that are not set are skipped.
 */
#include "scenes/home/popups/schedule/UIPopupAchievementListPrefab.h"

#include <string>

#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Home {
namespace {

// Writes "num/max" for one kind: 3 of 5 gives "3/5" in the text's own colour, 5 of 5 gives "5/5"
// in the full colour. With a count of 0 the group is hidden and the text is left as it was.
void achievementCount(const Engine::Ref<Engine::SceneObject>& group, const Engine::Ref<Engine::TextWidget>& text,
           std::int32_t num, std::int32_t max, Engine::Color full) {
    UI::SetActiveIfPresent(group, num != 0);
    if (num == 0 || !text) {
        return;
    }
    text->SetText(std::to_string(num) + "/" + std::to_string(max));
    if (num == max) {
        Engine::TextStyle style = text->Style();
        style.color = full;
        text->SetStyle(style);
    }
}

}  // namespace

void UIPopupAchievementListPrefab::SetUI(const ClassData& data) {
    UI::SetTextIfPresent(textTitle, data.Title);
    achievementCount(missionObj, textMission, data.MissionNum, data.MissionMax, colorMaxText);
    achievementCount(exMissionObj, textMissionEx, data.MissionExNum, data.MissionExMax, colorMaxText);
    achievementCount(secretMissionObj, textMissionSecret, data.MissionSecretNum, data.MissionSecretMax, colorMaxText);
    UI::SetActiveIfPresent(objNow, data.IsNow);
    for (const auto& bg : imageBg) {
        if (bg) {
            // The two sprite fields hold colours: the background image stays the same and is
            // tinted.
            bg->SetColor(data.IsNow ? spriteBgNow : spriteBgPlan);
        }
    }
    if (imageStage) {
        imageStage->ReplaceTexture(UI::TextureType::StageListImage, data.StageID);
    }
}

}  // namespace Brevant::Scenes::Home
