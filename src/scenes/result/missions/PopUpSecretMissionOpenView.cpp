/*
 * Turns the list of opened missions into row widgets, looking each id up in the player's mission
 * store and writing its number and release requirements into a new row under content.
 */
#include "scenes/result/missions/PopUpSecretMissionOpenView.h"

#include <string>

#include "foundation/log/Debug.h"
#include "player/DataManager.h"
#include "player/missions/ReleaseActionExtension.h"

namespace Brevant::Scenes::GameResult::Secret {

// Rows are appended to those already made, so call this once per popup: a second call lists the
// missions again. Without a row template nothing is built.
void PopUpSecretMissionOpenView::SetRows(const PopUpSecretMissionOpenModel& model) {
    if (!rowPrefab) {
        return;
    }
    const auto& secrets = Core::Manager::DataManager::Instance().GetMissions().SecretMissions();
    for (const auto& opened : model.OpenSecretMission) {
        const auto mission = secrets.GetSecretMission(opened.missionId);
        if (!mission) {
            // A row without its mission would announce nothing the player can find.
            Debug::LogWarning("PopUpSecretMissionOpen: no secret mission " +
                              std::to_string(opened.missionId));
            continue;
        }
        Engine::SceneObject* made = rowPrefab->Instantiate(content.Get());
        auto* row = made->GetComponent<ListMissionOpenView>();
        if (!row) {
            continue;
        }
        row->SetMissionNoText(mission->MissionId());
        row->SetMissionInfo(
            App::ClientData::Mission::ReleaseActionExtension::GetReleaseRequirements(&mission->MissionMst()));
        rows.emplace_back(row);
    }
}

}  // namespace Brevant::Scenes::GameResult::Secret
