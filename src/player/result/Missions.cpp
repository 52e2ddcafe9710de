/*
 * Keeps only flags of its own and leaves the missions to the player's mission store. The getters
 * read that store at each call, so all Missions objects see whatever was cached last, not what
 * each was built with.
 */
#include "player/result/Missions.h"

#include "player/DataManager.h"

namespace Brevant::App::GameResult {
namespace {

ClientData::Missions& store() {
    return Core::Manager::DataManager::Instance().GetMissions();
}

}  // namespace

Missions::Missions(std::shared_ptr<ClientData::Mission::MusicMission> musicMission,
                   std::shared_ptr<ClientData::Mission::SecretMission> secretMission,
                   std::shared_ptr<ClientData::Mission::ExMission> exMission, bool /*isUpdateDaily*/) {
    // Copying or moving a Missions does not come through here, so passing one along leaves the
    // store as it is.
    store().Cache(musicMission, secretMission, exMission);
}

std::shared_ptr<ClientData::Mission::MusicMission> Missions::MusicMission() const {
    return store().CacheMusic;
}

std::shared_ptr<ClientData::Mission::SecretMission> Missions::SecretMission() const {
    return store().CacheSecret;
}

std::shared_ptr<ClientData::Mission::ExMission> Missions::ExMission() const {
    return store().CacheExtra;
}

bool Missions::IsSatisfyLimitation(GameMode mode) const {
    switch (mode) {
        case GameMode::Mission:
            // The null test and the call each fetch the mission anew, so the store must not change
            // in between.
            return !MusicMission() || MusicMission()->IsSatisfyLimitation();
        case GameMode::Secret:
            return !SecretMission() || SecretMission()->IsUnlimitation();
        case GameMode::Extra:
            return !ExMission() || ExMission()->IsSatisfyLimitation();
        default:
            return true;
    }
}

}  // namespace Brevant::App::GameResult
