#include "scenes/puzzle/replay/PlayDriver.h"

#include "engine/assets/AssetPackage.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebTransferPump.h"
#include "scenes/puzzle/ScenePuzzle.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr int kWaitMilliseconds = 5;

}  // namespace

// Only the play's own waits count: the application's other transfers run on beside the frames.
void PlayDriver::Step(float delta) {
    const ScenePuzzle* scene = Engine::SceneObject::FindComponentOfType<ScenePuzzle>();
    bool wait = false;
    if (scene && !scene->Board()) {
        wait = Engine::AssetPackage::WaitForOpens(kWaitMilliseconds);
    } else if (scene && scene->IsAwaitingServer()) {
        Engine::WebTransferPump::Instance().WaitForActivity(kWaitMilliseconds);
        wait = true;
    }
    Engine::Loop::Step(wait ? 0.0f : delta);
}

bool PlayDriver::IsWaitFrame() {
    return Engine::Time::UnscaledDeltaTime() == 0.0f;
}

}  // namespace Brevant::Scenes::Puzzle
