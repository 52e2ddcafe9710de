/*
 * Supplies the secret mission's answers to the questions its base widget leaves open: which
 * mission was played, whether the set is complete, and whether the member rule is met.
 */
#include "scenes/result/missions/UIMissionSecret.h"

#include "player/DataManager.h"
#include "player/missions/SecretMission.h"

namespace Brevant::UI::GameResult {
namespace {

using App::ClientData::Mission::SecretMission;

}  // namespace

std::shared_ptr<UIMissionMusic::StageMission> UIMissionSecret::playedMission(const Model& model) const {
    return model.Missions.SecretMission();
}

// Asks about the whole secret set, so the mission on show plays no part in the answer.
bool UIMissionSecret::isStageAllClear(const StageMission& /*shown*/) const {
    return Core::Manager::DataManager::Instance().GetMissions().SecretMissions().IsAllClear();
}

// A mission that is not a SecretMission fails the cast and counts as satisfied; a secret one is
// satisfied only when it is unlimited.
bool UIMissionSecret::isSatisfyLimitation(const StageMission& shown) const {
    const auto* secret = dynamic_cast<const SecretMission*>(&shown);
    return !secret || secret->IsUnlimitation();
}

}  // namespace Brevant::UI::GameResult
