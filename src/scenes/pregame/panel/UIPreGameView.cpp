/*
 * Shows the panel's own parts and turns a team-against-mission test into the requirement sign.
 * Init picks the mission for the mode and goes through SetMissionInfo to LimitationUnit, which the
 * controller also calls directly whenever mission or team changes. The test ends in showWarning,
 * the one place that switches the sign. Widgets may be unset, and their updates are then skipped.
 */
#include "scenes/pregame/panel/UIPreGameView.h"

#include <string>

#include "player/DataManager.h"
#include "player/missions/ExMission.h"
#include "player/missions/MusicMission.h"
#include "player/missions/SecretMission.h"
#include "player/tutorial/Tutorial.h"
#include "scenes/pregame/panel/MissionChallengeUnits.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::App::PreGame {
namespace {

using Category = ClientData::Mission::MissionBase::ReceiveCategory;
using UI::SetActiveIfPresent;

}  // namespace

void UIPreGameView::Init(ClientData::Music& music, ClientData::Mission::MusicMissions& missions,
                         const ClientData::Unit& unit, bool isSecret, GameMode gameMode) {
    std::shared_ptr<MissionBase> mission;
    // Extra is tested first, so it wins even when isSecret is set. For a mode that matches no
    // branch the mission stays null, and SetMissionInfo then hides the warning.
    if (gameMode == GameMode::Extra) {
        mission = missions.CurrentExMission();
    } else if (gameMode == GameMode::Secret || isSecret) {
        mission = missions.CurrentSecret();
    } else if (gameMode == GameMode::Mission) {
        mission = missions.CurrentMission();
    }
    SetMissionInfo(mission, unit);
    SetTitleMusicName(music.StageMst().stageName);
    SetActiveAreaRewardButton();
}

void UIPreGameView::SetMissionInfo(const std::shared_ptr<MissionBase>& mission,
                                   const ClientData::Unit& unit) {
    if (!mission) {
        // No mission means no requirement, so the sign is switched off. LimitationUnit would
        // return on null and leave the sign from the mission before.
        showWarning(true);
        return;
    }
    LimitationUnit(mission, unit);
}

void UIPreGameView::SetTitleMusicName(const std::string& name) {
    if (textMusicName) {
        textMusicName->SetText(name);
    }
}

// The area reward button is hidden while the tutorial stage is being played.
void UIPreGameView::SetActiveAreaRewardButton() {
    SetActiveIfPresent(objAreaRewardButton,
                       !Core::Manager::DataManager::Instance().Tutorial().IsTutorialStagePlaying);
}

// The safe-area rectangles keep their layout on every device this build runs on.
void UIPreGameView::SetIPhoneX() {}

void UIPreGameView::LimitationUnit(const std::shared_ptr<MissionBase>& mission,
                                   const ClientData::Unit& unit) {
    if (!mission) {
        return;
    }
    // Starts false, so a mission whose type does not fit its category shows the warning.
    bool satisfied = false;
    switch (mission->Category()) {
        case Category::Stage:
            if (auto stage = std::dynamic_pointer_cast<ClientData::Mission::MusicMission>(mission)) {
                // The team has to be handed to the mission before the question is asked, as the
                // answer is about the team last set. The same order holds in the other cases.
                stage->SetValidateUnit(unit);
                satisfied = stage->IsSatisfyLimitation();
            }
            break;
        case Category::Extra:
            if (auto extra = std::dynamic_pointer_cast<ClientData::Mission::ExMission>(mission)) {
                extra->SetValidateUnit(unit);
                satisfied = extra->IsSatisfyLimitation();
            }
            break;
        // Every category other than stage and extra is tried as a secret mission, which answers
        // through IsUnlimitation.
        default:
            if (auto secret = std::dynamic_pointer_cast<ClientData::Mission::SecretMission>(mission)) {
                secret->SetValidateUnit(unit);
                satisfied = secret->IsUnlimitation();
            }
            break;
    }
    showWarning(satisfied);
}

void UIPreGameView::LimitationUnitTower(const std::shared_ptr<ClientData::EventTowerMission>& mission,
                                        const ClientData::Unit& unit) {
    if (!mission) {
        return;
    }
    mission->SetValidateUnit(unit);
    showWarning(mission->IsSatisfyLimitation);
}

// Takes the result of the test, not the state of the sign: true hides the sign, false shows it.
void UIPreGameView::showWarning(bool satisfied) {
    if (missionChallengeUnits) {
        missionChallengeUnits->SetActiveRequirement(!satisfied);
    }
}

// The lock and the mission information exclude each other, so both are switched together.
void UIPreGameView::SetSecretMissionLocked(bool isLock) {
    SetActiveIfPresent(secretLockedMission, isLock);
    SetActiveIfPresent(missionInfoGroup, !isLock);
}

void UIPreGameView::SetActivePresentBox(bool isActive) {
    SetActiveIfPresent(objPresenBoxIcon, isActive);
}

// 0 or less gives an empty text, 99 gives "99" and 100 gives "99+".
std::string UIPreGameView::BadgeText(std::int32_t count) {
    if (count < 1) {
        return {};
    }
    return count > BadgeMax ? std::to_string(BadgeMax) + "+" : std::to_string(count);
}

void UIPreGameView::UpdatePresentBoxCount(std::int32_t count) {
    SetActiveIfPresent(objPresenBoxBadge, count >= 1);
    // At 0 the badge is hidden and its text is left unchanged; the next count of 1 or more
    // rewrites it.
    if (count >= 1 && objPresenBoxCountText) {
        objPresenBoxCountText->SetText(BadgeText(count));
    }
}

void UIPreGameView::SetRewardButtonEnabled(bool isEnabled) {
    SetActiveIfPresent(rewardButton, isEnabled);
}

}  // namespace Brevant::App::PreGame
