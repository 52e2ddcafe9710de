/*
 * Fills the schedule popup's two levels of templates: a section is given entries and a type, makes
 * one row under its grid per entry, and hands each row its entry with the same type. That type
 * alone picks the now or plan colours and the title key, so a section and its rows agree. Images
 * left unset are skipped.
 */
#include "scenes/home/popups/schedule/UIPopupScheduleListPrefab.h"

#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/tutorial/Tutorial.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Home {

using ScheduleListType = UIPopupScheduleLogic::ScheduleType;

void UIPopupScheduleMiniListPrefab::SetUI(const UIPopupScheduleLogic::ClassData& data, ScheduleListType type) {
    UI::SetTextIfPresent(textTitle, data.MusicTitle);
    UI::SetTextIfPresent(textLimit, data.Limit);
    for (const auto& bg : imageBg) {
        if (bg) {
            bg->SetColor(type == ScheduleListType::Now ? spriteBgNow : spriteBgPlan);
        }
    }
    if (imageStage) {
        imageStage->ReplaceTexture(UI::TextureType::StageListImage, data.StageID);
    }
}

void UIPopupScheduleListPrefab::SetUI(const std::vector<UIPopupScheduleLogic::ClassData>& entries, ScheduleListType type) {
    if (objListPrefab) {
        for (const auto& entry : entries) {
            // Compared by stage id before anything is instantiated, so the tutorial stage leaves
            // no empty row in the grid.
            if (entry.StageID == App::ClientData::Tutorial::TutorialMissionStageId) {
                continue;
            }
            Engine::SceneObject* made = objListPrefab->Instantiate(transGrid.Get());
            if (auto* row = made->GetComponent<UIPopupScheduleMiniListPrefab>()) {
                row->SetUI(entry, type);
            }
        }
    }
    UI::SetTextIfPresent(textTitle, Localizer::LocalizeUtil::GetString(type == ScheduleListType::Now ? NowKey : FutureKey));
    if (imageTitileBg) {
        imageTitileBg->SetColor(type == ScheduleListType::Now ? spriteTitleNow : spriteTitlePlan);
    }
}

}  // namespace Brevant::Scenes::Home
