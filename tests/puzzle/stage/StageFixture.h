#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/loop/Time.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/ServerTime.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockItem.h"
#include "support/EngineFixture.h"

namespace StageTests {

using Sound = Brevant::Define::SoundDefine;

// Each test starts in a session of its own, so from every default of the stage, with the stage's
// outside links bound to a record of what it played and to configuration rows the test sets.
class StageFixture : public TestSupport::EngineFixture {
protected:
    void SetUpSession() override {
        // The server clock runs on by the monotonic clock; held, a test's second never turns over.
        Engine::MonotonicClock::FreezeForTests();
        Brevant::Scenes::Puzzle::StageServices::Links links{
            [this](Sound::MainPuzzle preset) { presets.push_back(preset); },
            [this](int32_t musicId, Sound::PuzzleBGMType part) { music.emplace_back(musicId, part); },
            [this](std::string_view name) -> std::optional<int32_t> {
                const auto found = configRows.find(std::string(name));
                return found == configRows.end() ? std::nullopt : std::optional<int32_t>(found->second);
            },
            [this] { return tutorialEnded; },
            [] { return std::string("master-7"); },
        };
        links.playMainPreset = [this](Sound::MainPreset preset) { mainPresets.push_back(preset); };
        links.playVoice = [this](const std::string& bank, Sound::VoiceCuePreset cue, int32_t priority) {
            memberVoices.emplace_back(bank, cue, priority);
        };
        links.playPuzzleVoice = [this](const std::string& bank, Sound::VoiceCuePreset cue, int32_t priority) {
            puzzleVoices.emplace_back(bank, cue, priority);
        };
        links.isPlayingVoice = [this] { return voicePlaying; };
        links.releaseVoice = [this](int32_t memberId, bool delayed) {
            releasedVoices.emplace_back(memberId, delayed);
        };
        if (holdGlobalRoutines) {
            links.startGlobalRoutine = [this](Engine::Enumerator routine) {
                globalRoutines.push_back(std::move(routine));
            };
        }
        Brevant::Scenes::Puzzle::StageServices::Bind(std::move(links));
    }

    // The server clock at that many seconds after the Unix epoch.
    static void SetServerSeconds(int64_t seconds) {
        Solvane::Http::Util::ServerTime::SetNow(Solvane::DateTime(
            Solvane::DateTime::UnixEpochTicks + seconds * 10'000'000, Solvane::DateTimeKind::Utc));
    }

    // Distinct sprites to stand for a member's faces.
    static std::vector<std::shared_ptr<Engine::Sprite>> FaceSprites(int count) {
        std::vector<std::shared_ptr<Engine::Sprite>> sprites;
        for (int i = 0; i < count; ++i) {
            sprites.push_back(std::make_shared<Engine::Sprite>(nullptr, Engine::Rect{0, 0, 8, 8}));
        }
        return sprites;
    }

    // A piece template as the scene data gives one: a body, a circle and the piece, with a face (at its
    // drawn size), an outline and a treasure overlay below it, four bomb pictures and two overlays.
    static std::shared_ptr<const Engine::Template> DrawnPieceTemplate(const char* name) {
        return std::make_shared<const Engine::Template>(name, [](Engine::SceneObject& root) {
            root.AddComponent<Engine::PhysicsBody>();
            root.AddComponent<Engine::CircleShape>();
            auto* piece = root.AddComponent<Brevant::Scenes::Puzzle::BlockItem>();
            auto* face = Engine::SceneObject::Create("Face", root.GetTransform());
            face->GetTransform()->SetLocalScale({49.5f, 49.5f, 1.0f});
            piece->sprites.face = face->AddComponent<Engine::WorldSprite>();
            piece->sprites.outline = Engine::SceneObject::Create("Outline", root.GetTransform())
                                         ->AddComponent<Engine::WorldSprite>();
            piece->sprites.treasureBox = Engine::SceneObject::Create("TreasureBox", root.GetTransform())
                                             ->AddComponent<Engine::WorldSprite>();
            const auto bombs = FaceSprites(4);
            std::copy(bombs.begin(), bombs.end(), piece->sprites.bombSprites.begin());
            piece->sprites.treasureBoxSprites = FaceSprites(2);
        });
    }

    std::vector<Sound::MainPuzzle> presets;
    std::vector<Sound::MainPreset> mainPresets;
    std::vector<std::tuple<std::string, Sound::VoiceCuePreset, int32_t>> memberVoices;
    // The leader's milestone voices, through the puzzle's voice slot.
    std::vector<std::tuple<std::string, Sound::VoiceCuePreset, int32_t>> puzzleVoices;
    // What the voice slot answers.
    bool voicePlaying = false;
    std::vector<std::pair<int32_t, Sound::PuzzleBGMType>> music;
    std::map<std::string, int32_t> configRows;
    bool tutorialEnded = true;
    // Member voice banks let go, and whether after the delay.
    std::vector<std::pair<int32_t, bool>> releasedVoices;
    // Set before a session starts: routines for the global host are kept here, for the test to step.
    bool holdGlobalRoutines = false;
    std::vector<Engine::Enumerator> globalRoutines;
};

}  // namespace StageTests
