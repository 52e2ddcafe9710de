#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::Scenes::Puzzle {

// What the stage reaches outside the puzzle: the puzzle's sounds and music, the configuration and
// treasure rows of the master data, the members' voices, the player's tutorial and macaron event progress and
// the stored master version. The composition root binds each to its owner; one left unbound plays nothing,
// finds no row, shows catalog keys as their texts, counts the tutorial as ended and the macaron mission as
// open with none made, and knows no version, so the stage runs on its own in tests.
class StageServices {
public:
    // A treasure master row: what treasure a play's pieces may carry and how often.
    struct TreasureDrop {
        int32_t treasureId = 0;
        // Per mille.
        int32_t dropRate = 0;
        int32_t dropNumLimit = 0;
        int32_t onScreenNumLimit = 0;
    };

    struct Links {
        std::function<void(Define::SoundDefine::MainPuzzle)> playPreset;
        std::function<void(int32_t musicId, Define::SoundDefine::PuzzleBGMType part)> playMusic;
        // The configuration row of that name read as an integer, none when there is no such row.
        std::function<std::optional<int32_t>(std::string_view name)> configInt;
        std::function<bool()> isTutorialEnd;
        std::function<std::string()> storedMasterVersion;
        // The player's current macaron event mission: cleared already, and the macarons made toward it.
        std::function<bool()> isMacaronMissionClear;
        std::function<int32_t()> macaronMissionCount;
        // The mission treasure row of a stage, and the tower treasure row of an event's mission.
        std::function<std::optional<TreasureDrop>(int32_t stageId)> missionTreasure;
        std::function<std::optional<TreasureDrop>(int32_t eventId, int32_t missionId)> towerTreasure;
        // The game's common sounds (a refused tap's).
        std::function<void(Define::SoundDefine::MainPreset)> playMainPreset;
        // A text of the message catalog by its key.
        std::function<std::string(std::string_view key)> catalogText;
        // A member's voice from its bank, at a priority among the voices.
        std::function<void(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                           int32_t priority)>
            playVoice;
        // A leader's milestone voice through the puzzle's voice slot.
        std::function<void(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                           int32_t priority)>
            playPuzzleVoice;
        // Runs a routine on the game's global host, which outlives the screen part that started it.
        std::function<void(Engine::Enumerator)> startGlobalRoutine;
        // Whether a character voice is playing in the one voice slot.
        std::function<bool()> isPlayingVoice;
        // Lets a member's voice bank go, after the sound manager's delay when `delayed`.
        std::function<void(int32_t memberId, bool delayed)> releaseVoice;
    };

    static void Bind(Links links);

    static void PlayPreset(Define::SoundDefine::MainPuzzle preset);
    static void PlayPreset(Define::SoundDefine::MainPreset preset);
    static void PlayMusic(int32_t musicId, Define::SoundDefine::PuzzleBGMType part);
    static void PlayVoice(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                          int32_t priority);
    static void PlayPuzzleVoice(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                                int32_t priority);
    static void ReleaseVoice(int32_t memberId, bool delayed);
    // Unbound, none is.
    static bool IsPlayingVoice();
    static std::optional<int32_t> ConfigInt(std::string_view name);
    static bool IsTutorialEnd();
    static std::string StoredMasterVersion();
    static bool IsMacaronMissionClear();
    static int32_t MacaronMissionCount();
    static std::optional<TreasureDrop> MissionTreasure(int32_t stageId);
    static std::optional<TreasureDrop> TowerTreasure(int32_t eventId, int32_t missionId);
    // False when no global host is bound: the caller then hosts the routine itself.
    static bool StartGlobalRoutine(Engine::Enumerator routine);
    // Unbound, the key itself.
    static std::string CatalogText(std::string_view key);
};

}  // namespace Brevant::Scenes::Puzzle
