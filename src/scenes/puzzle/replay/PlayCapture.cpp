/*
 * Hooks the recording or the replay of puzzle plays into scene loading. RecordTo and ReplayFrom
 * each register a scene-loaded listener, which waits for the puzzle scene's model before attaching
 * a recorder or replayer. The recorder, replayer, path and frame length live in one state object
 * of the current session, which the step queries and Outcome read later. Either entry point has to
 * be called before the scene it should catch is loaded.
 */
#include "scenes/puzzle/replay/PlayCapture.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/random/XORShiftRandom.h"
#include "framework/navigation/SceneLevelExtension.h"
#include "framework/navigation/ScreenTransitionManager.h"
#include "player/Helper.h"
#include "player/Member.h"
#include "player/stages/Music.h"
#include "player/teams/Unit.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "scenes/puzzle/replay/PlayRecorder.h"
#include "scenes/puzzle/replay/PlayReplayer.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Kept in the session rather than in the listeners, since those outlive the call that registers
// them. A zero delta means frames are not stepped at a fixed length, and a null replayer means
// nothing is replayed.
struct CaptureState {
    std::string recordPath;
    float delta = 0.0f;
    std::unique_ptr<PlayRecorder> recorder;
    std::unique_ptr<PlayReplayer> replayer;
    // Limits the replay to the first puzzle scene; later ones load without it.
    bool replayAttached = false;
};

CaptureState& state() {
    return Engine::Session::Current().Get<CaptureState>();
}

// Null for every other scene name, so the listeners can ignore those loads.
ScenePuzzle* openedScene(const std::string& name) {
    return name == ScenePuzzle::SceneName ? Engine::SceneObject::FindComponentOfType<ScenePuzzle>() : nullptr;
}

}  // namespace

// Used for both the recorded header and the replay's check, so the two starts are built by the
// same rules. A missing music, helper or mission is kept as id 0.
PlayRecord::Start PlayCapture::StartOf(ScenePuzzle& scene) {
    PlayRecord::Start start;
    const ScenePuzzleModel& model = scene.Model();
    start.gameMode = static_cast<int32_t>(model.GameMode);
    start.stageType = static_cast<int32_t>(model.stageType);
    start.stageId = model.Music ? model.Music->Id() : 0;
    if (model.Unit) {
        // Empty places are skipped, so the list keeps the order but not the positions: members 12,
        // none, 7 become 12, 7.
        for (const auto* member : model.Unit->Members) {
            if (member) {
                start.team.push_back(member->MemberId());
            }
        }
        for (const auto* member : model.Unit->Reserver()) {
            start.reserve.push_back(member->MemberId());
        }
    }
    start.helperMemberId = model.Helper ? model.Helper->MemberId() : 0;
    for (const auto item : model.Items) {
        start.items.push_back(static_cast<int32_t>(item));
    }
    const auto mission = model.Missions.MusicMission();
    start.musicMissionId = mission ? mission->MissionId() : 0;
    return start;
}

void PlayCapture::RecordTo(std::string path, float delta, std::optional<int64_t> seedSecond) {
    state().recordPath = std::move(path);
    state().delta = delta;
    if (seedSecond) {
        PlayReplayer::HoldClockAt(*seedSecond);
    }
    // The listener stays registered, so each puzzle scene loaded later is recorded too, all to the
    // same path.
    Engine::SceneManager::AddSceneLoadedListener([seedSecond](const std::string& name) {
        // The run's answers set the server clock on their way here. The pre-game draws the play's reserve
        // members from the generator, and the play draws from it again: both from the seed's second.
        using Level = Core::Scene::SceneSwitch::SceneLevel;
        if (seedSecond && name == Core::Scene::SceneLevelExtension::ToSceneName(Level::PreGame)) {
            PlayReplayer::HoldClockAt(*seedSecond);
            XORShiftRandom::SetSeed();
        }
        ScenePuzzle* scene = openedScene(name);
        if (!scene) {
            return;
        }
        if (seedSecond) {
            PlayReplayer::HoldClockAt(*seedSecond);
        }
        // The header needs the model and the seeds, so it is built once the model is ready. The
        // reference is tested again because the scene may be gone by then.
        scene->OnModelReady.Connect([scene = Engine::Ref<ScenePuzzle>(scene)] {
            if (!scene) {
                return;
            }
            PlayRecord header;
            header.start = StartOf(*scene);
            header.seedSecond = scene->SeedSecond();
            header.boardSeed = scene->BoardSeed();
            header.delta = state().delta;
            // Replaces the recorder of an earlier play, so each record holds one play only.
            state().recorder = std::make_unique<PlayRecorder>(std::move(header));
            state().recorder->Attach(*scene);
            scene->OnPlayClosed.Connect([] {
                if (state().recorder) {
                    state().recorder->Record().Save(state().recordPath);
                    Engine::Log::Info("Recorded the play into " + state().recordPath);
                }
            });
        });
    });
}

// Prepares the replayer at once and again when the puzzle scene loads, because answers received in
// between move the server clock.
void PlayCapture::ReplayFrom(PlayRecord record) {
    state().delta = record.delta;
    state().replayer = std::make_unique<PlayReplayer>(std::move(record));
    state().replayer->Prepare();
    Engine::SceneManager::AddSceneLoadedListener([](const std::string& name) {
        ScenePuzzle* scene = openedScene(name);
        if (!scene || state().replayAttached) {
            return;
        }
        state().replayAttached = true;
        // The run's answers set the server clock on their way here; the play draws from the record's.
        state().replayer->Prepare();
        // The reserve members are put into the pending arguments here, before the model is ready
        // and its start is checked against the record.
        if (const Engine::Ref<Core::Manager::ScreenTransitionManager> transitions =
                Core::Manager::ScreenTransitionManager::Instance()) {
            if (const auto args = std::dynamic_pointer_cast<ScenePuzzleArgs>(transitions->PendingSceneArgs())) {
                state().replayer->PutReserve(*args);
            }
        }
        scene->OnModelReady.Connect([scene = Engine::Ref<ScenePuzzle>(scene)] {
            if (scene && state().replayer) {
                // The start is compared before any recorded frame is given to the scene.
                state().replayer->CheckStart(StartOf(*scene));
                state().replayer->Attach(*scene);
            }
        });
    });
}

bool PlayCapture::IsFixedStep() {
    return state().delta > 0.0f;
}

bool PlayCapture::IsReplaying() {
    return state().replayer != nullptr;
}

float PlayCapture::Delta() {
    return state().delta;
}

// A divergence is reported ahead of a missed end, since it names the place where the plays parted.
std::string PlayCapture::Outcome(bool& ok) {
    ok = true;
    const PlayReplayer* replayer = state().replayer.get();
    if (!replayer) {
        return {};
    }
    if (replayer->Divergence()) {
        ok = false;
        return "The replay diverged at " + *replayer->Divergence();
    }
    // Only a record that has an end can fail this test; one saved without it passes if nothing
    // diverged.
    if (replayer->Record().end && replayer->Reached() != replayer->Record().end) {
        ok = false;
        return "The replay did not reach the recorded end";
    }
    return "The replay ran as recorded";
}

}  // namespace Brevant::Scenes::Puzzle
