/*
 * Fills the table of functions through which the puzzle stage reaches sound, master data, player
 * progress, texts and routines. Make sets every link to a function that captures nothing and looks
 * its manager up when called. The table can therefore be bound before those managers have started,
 * as ApplicationManager::init does with the sound manager. Lookups that find no row answer with an
 * empty optional, which leaves the choice of a default to the stage.
 */
#include "framework/StageLinks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "assets/soundmanager/SoundManager.h"
#include "foundation/text/T.h"
#include "framework/base/CoroutineManager.h"
#include "player/DataManager.h"
#include "services/calls/ServicePost.h"
#include "storage/master/MasterDBManager.h"
#include "storage/master/MemberMasterTables.h"
#include "storage/master/BrevantConfigMstExtension.h"
#include "storage/master/queries/EventMissionTowerTreasureMstExtension.h"
#include "storage/master/queries/MissionTreasureMstExtension.h"

namespace Brevant::Core::Manager {
namespace {

namespace Master = Data::TypeMap::MasterData;
using Links = Scenes::Puzzle::StageServices::Links;
using TreasureDrop = Scenes::Puzzle::StageServices::TreasureDrop;
using Sound = Define::SoundDefine;

// Serves both treasure tables, whose row types differ but share these four fields. The order must
// match the members of TreasureDrop, as the braces fill them by position.
template <class Row>
TreasureDrop dropOf(const Row& row) {
    return {row.treasureId, row.dropRate, row.dropNumLimit, row.onScreenNumLimit};
}

// An empty result means the name has no row, which keeps it apart from a configured value of 0.
std::optional<int32_t> configInt(std::string_view name) {
    const auto row = Master::BrevantConfigMstExtension::GetByName(Master::MemberMasterTables::Current().configs, name);
    return row ? std::optional<int32_t>(row->ToInt()) : std::nullopt;
}

// A stage's own treasure is its mission 0's row.
std::optional<TreasureDrop> missionTreasure(int32_t stageId) {
    // Stage 12, for example, is looked up under the pair (12, 0).
    const auto row = Master::MissionTreasureMstExtension::GetById(
        MasterDBManager::Instance().Get<Master::MissionTreasureMstTable>(), stageId, 0);
    return row ? std::optional<TreasureDrop>(dropOf(*row)) : std::nullopt;
}

// Tower treasures are keyed by event and mission, so here the mission number comes from the caller
// instead of being fixed at 0.
std::optional<TreasureDrop> towerTreasure(int32_t eventId, int32_t missionId) {
    const auto row = Master::EventMissionTowerTreasureMstExtension::GetById(
        MasterDBManager::Instance().Get<Master::EventMissionTowerTreasureMstTable>(), eventId, missionId);
    return row ? std::optional<TreasureDrop>(dropOf(*row)) : std::nullopt;
}

// Writes into the caller's table. The two preset links differ in their enum type, which decides
// the PlayPreset call each one makes.
void bindSounds(Links& links) {
    links.playPreset = [](Sound::MainPuzzle preset) { SoundManager::PlayPreset(preset); };
    links.playMainPreset = [](Sound::MainPreset preset) { SoundManager::PlayPreset(preset); };
    links.playMusic = [](int32_t musicId, Sound::PuzzleBGMType part) { SoundManager::PlayMusic(musicId, part); };
    links.playVoice = [](const std::string& voiceBank, Sound::VoiceCuePreset cue, int32_t priority) {
        // The player is fetched on each call and may be absent; the voice is then dropped without
        // an error.
        if (SoundPlayer* player = SoundManager::Player()) {
            player->PlayVoice(voiceBank, Sound::ToVoiceCueName(cue), priority, nullptr);
        }
    };
    // Takes the same arguments as playVoice but goes to the player's separate entry for puzzle
    // voices.
    links.playPuzzleVoice = [](const std::string& voiceBank, Sound::VoiceCuePreset cue, int32_t priority) {
        if (SoundPlayer* player = SoundManager::Player()) {
            player->PlayPuzzleVoice(voiceBank, Sound::ToVoiceCueName(cue), priority, nullptr);
        }
    };
    links.isPlayingVoice = [] {
        const SoundPlayer* player = SoundManager::Player();
        // Without a player the answer is false, so a caller waiting for a voice to end is not held
        // up.
        return player && player->IsPlayingVoice();
    };
    // The stage chooses between removal at once and the sound manager's delayed removal.
    links.releaseVoice = [](int32_t memberId, bool delayed) {
        if (delayed) {
            SoundManager::DelayRemoveVoice(memberId);
        } else {
            SoundManager::RemoveVoice(memberId);
        }
    };
}

}  // namespace

Links StageLinks::Make() {
    Links links;
    bindSounds(links);
    links.configInt = configInt;
    // Progress is read from the player's data at each call, so the stage sees changes made after
    // the binding.
    links.isTutorialEnd = [] { return DataManager::Instance().Tutorial().IsTutorialEnd; };
    links.storedMasterVersion = [] { return Data::Service::ServicePost::MasterVersion(); };
    links.isMacaronMissionClear = [] { return DataManager::Instance().GetMissions().EventMacaron().IsClear; };
    links.macaronMissionCount = [] { return DataManager::Instance().GetMissions().EventMacaron().MissionCount; };
    links.missionTreasure = missionTreasure;
    links.towerTreasure = towerTreasure;
    links.catalogText = [](std::string_view key) { return Solvane::Localize::T::Get()->GetString(key); };
    // The routine is handed to the global host by move, so it does not depend on an object of the
    // stage to run it.
    links.startGlobalRoutine = [](Engine::Enumerator routine) { CoroutineManager::Coroutine(std::move(routine)); };
    return links;
}

}  // namespace Brevant::Core::Manager
