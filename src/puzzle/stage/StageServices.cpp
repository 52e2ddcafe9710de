/*
 * Forwards the stage's static calls to functions kept in one set of links per session, so callers
 * need no object to reach sounds, master data or player progress. The set is looked up afresh on
 * every call, so a new Bind takes effect from the next one. Requests that return nothing go
 * through SafeCall, while queries test their link and fall back to a fixed answer.
 */
#include "puzzle/stage/StageServices.h"

#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// The type doubles as the key under which the session hands out the links.
struct StageServicesState {
    StageServices::Links links;
};

StageServices::Links& stageLinks() {
    return Engine::Session::Current().Get<StageServicesState>().links;
}

}  // namespace

// Replaces the set whole, without merging: a link left empty in `bound` ends up empty even if an
// earlier Bind had filled it.
void StageServices::Bind(Links bound) {
    stageLinks() = std::move(bound);
}

void StageServices::PlayPreset(Define::SoundDefine::MainPuzzle preset) {
    Extensions::ActionExtension::SafeCall(stageLinks().playPreset, preset);
}

// The enum's type picks the overload, and this one has a link of its own.
void StageServices::PlayPreset(Define::SoundDefine::MainPreset preset) {
    Extensions::ActionExtension::SafeCall(stageLinks().playMainPreset, preset);
}

void StageServices::PlayMusic(int32_t musicId, Define::SoundDefine::PuzzleBGMType part) {
    Extensions::ActionExtension::SafeCall(stageLinks().playMusic, musicId, part);
}

void StageServices::PlayVoice(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                              int32_t priority) {
    Extensions::ActionExtension::SafeCall(stageLinks().playVoice, voiceBank, cue, priority);
}

void StageServices::PlayPuzzleVoice(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                                    int32_t priority) {
    Extensions::ActionExtension::SafeCall(stageLinks().playPuzzleVoice, voiceBank, cue, priority);
}

void StageServices::ReleaseVoice(int32_t memberId, bool delayed) {
    Extensions::ActionExtension::SafeCall(stageLinks().releaseVoice, memberId, delayed);
}

// The routine is taken by value, so a caller that moved its own in cannot count on still having it
// after a false.
bool StageServices::StartGlobalRoutine(Engine::Enumerator routine) {
    const auto& start = stageLinks().startGlobalRoutine;
    if (!start) {
        return false;
    }
    start(std::move(routine));
    return true;
}

bool StageServices::IsPlayingVoice() {
    const auto& isPlaying = stageLinks().isPlayingVoice;
    // Tested first, because calling an empty std::function throws std::bad_function_call.
    return isPlaying && isPlaying();
}

std::optional<int32_t> StageServices::ConfigInt(std::string_view name) {
    const auto& lookup = stageLinks().configInt;
    // None has two causes the caller cannot tell apart: no link, or no such row.
    return lookup ? lookup(name) : std::nullopt;
}

bool StageServices::IsTutorialEnd() {
    const auto& isEnd = stageLinks().isTutorialEnd;
    return isEnd ? isEnd() : true;
}

std::string StageServices::StoredMasterVersion() {
    const auto& read = stageLinks().storedMasterVersion;
    return read ? read() : std::string();
}

bool StageServices::IsMacaronMissionClear() {
    const auto& isClear = stageLinks().isMacaronMissionClear;
    return isClear ? isClear() : false;
}

int32_t StageServices::MacaronMissionCount() {
    const auto& count = stageLinks().macaronMissionCount;
    return count ? count() : 0;
}

std::optional<StageServices::TreasureDrop> StageServices::MissionTreasure(int32_t stageId) {
    const auto& lookup = stageLinks().missionTreasure;
    return lookup ? lookup(stageId) : std::nullopt;
}

std::optional<StageServices::TreasureDrop> StageServices::TowerTreasure(int32_t eventId, int32_t missionId) {
    const auto& lookup = stageLinks().towerTreasure;
    return lookup ? lookup(eventId, missionId) : std::nullopt;
}

std::string StageServices::CatalogText(std::string_view key) {
    const auto& text = stageLinks().catalogText;
    // The fallback copies the key, so the text outlives the view's source.
    return text ? text(key) : std::string(key);
}

}  // namespace Brevant::Scenes::Puzzle
