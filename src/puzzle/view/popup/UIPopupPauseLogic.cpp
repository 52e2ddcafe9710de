/*
 * Reads the current music mission from MissionMng and passes its numbers to the caller's callback.
 * Without such a mission neither method runs the callback, so a caller that needs an empty state
 * has to set it beforehand.
 */
#include "puzzle/view/popup/UIPopupPauseLogic.h"

#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/missions/MissionMng.h"

namespace Brevant::Scenes::Puzzle {

using Extensions::ActionExtension;

void UIPopupPauseLogic::SetMusicMission(const Progress& onProgress) const {
    if (const auto mission = MissionMng::Instance().GetCurrentMusicMission()) {
        ActionExtension::SafeCall(onProgress, mission->CurrentProgress(), mission->ProgressMax());
    }
}

void UIPopupPauseLogic::SetMusicMissionTowerEvent(const TowerProgress& onProgress) const {
    if (const auto mission = MissionMng::Instance().GetCurrentMusicMission()) {
        ActionExtension::SafeCall(onProgress, mission->ClearBorders(), mission->CurrentProgress(),
                                  mission->ProgressMax());
    }
}

}  // namespace Brevant::Scenes::Puzzle
