#include "scenes/puzzle/replay/PlayDriver.h"

#include <chrono>
#include <thread>
#include <utility>

#include "assets/AssetManager.h"
#include "engine/assets/AssetPackage.h"
#include "engine/loop/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebTransferPump.h"
#include "network/NetworkManager.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "scenes/puzzle/ScenePuzzle.h"
#include "ui/popup/UIPopupHelp.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr int kWaitMilliseconds = 5;
// A frame of the real-time loop at its default rate.
constexpr int kFrameMilliseconds = 16;

bool waitOutEveryLoad = false;
std::function<bool()> alsoPending;

void pumpLoads() {
    // A wait frame runs no fixed step, where the asset manager serves its loaders: it is pumped here.
    // The loads are queued one after another: a frame between two of them still waits, briefly.
    if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
        assets->Pump();
    }
    if (!Engine::AssetPackage::WaitForOpens(kWaitMilliseconds)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A help dialog outside a play (Home's opening chain shows some) loads its pictures as it does over a play:
// a tour's frames wait for them too, or how long they take would move every animation after it.
bool anyLoadOut() {
    const auto assets = Core::Manager::AssetManager::SharedInstance();
    return Core::Manager::NetworkManager::IsConnecting() || (assets && assets->IsAnyLoading()) ||
           UI::UIPopupHelp::IsAnyLoading() || (alsoPending && alsoPending());
}

}  // namespace

// Only the play's own waits count: the application's other transfers run on beside the frames. A help
// dialog over the play opens once its pictures have arrived, which takes as long as the machine makes it
// take: a player waits for it before the play goes on, and so do these frames.
void PlayDriver::Step(float delta) {
    const ScenePuzzle* scene = Engine::SceneObject::FindComponentOfType<ScenePuzzle>();
    bool wait = false;
    if (scene && (scene->IsLoading() || UI::UIPopupHelp::IsAnyLoading())) {
        pumpLoads();
        wait = true;
    } else if (scene && scene->IsAwaitingServer()) {
        Engine::WebTransferPump::Instance().WaitForActivity(kWaitMilliseconds);
        wait = true;
    } else if (!scene && waitOutEveryLoad && anyLoadOut()) {
        pumpLoads();
        Engine::WebTransferPump::Instance().WaitForActivity(kWaitMilliseconds);
        wait = true;
    } else if (!scene) {
        // Nothing else paces fixed frames: a frame that only waits for an answer would take a fraction of
        // a millisecond, and a slow server would spend thousands of a run's frames a second. Such a frame
        // lasts until its transfers move, at most as long as a frame of the real-time loop.
        Engine::WebTransferPump::Instance().WaitForActivity(kFrameMilliseconds);
    }
    Engine::Loop::Step(wait ? 0.0f : delta);
}

void PlayDriver::WaitOutEveryLoad(bool on) {
    waitOutEveryLoad = on;
}

void PlayDriver::AlsoWaitFor(std::function<bool()> pending) {
    alsoPending = std::move(pending);
}

bool PlayDriver::IsWaitFrame() {
    return FrameTime::Current().unscaledDelta == 0.0f;
}

}  // namespace Brevant::Scenes::Puzzle
