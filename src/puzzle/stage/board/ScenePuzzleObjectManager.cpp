/*
 * Keeps one queue of hidden pieces per session, created on demand, and tells whether its head has
 * been hidden long enough to be reused. The queue holds plain pointers, so destroying it does not
 * destroy the pieces.
 */
#include "puzzle/stage/board/ScenePuzzleObjectManager.h"

#include <memory>

#include "engine/core/Session.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/timers/FrameTime.h"

namespace Brevant::Scenes::Puzzle {

namespace {

struct PieceQueueHolder {
    std::unique_ptr<ScenePuzzleObjectManager> instance;
};

constexpr double kRecycleDelay = 0.1;

}  // namespace

ScenePuzzleObjectManager& ScenePuzzleObjectManager::Instance() {
    auto& held = Engine::Session::Current().Get<PieceQueueHolder>().instance;
    if (!held) {
        held = std::make_unique<ScenePuzzleObjectManager>();
    }
    return *held;
}

void ScenePuzzleObjectManager::Destroy() {
    Engine::Session::Current().Get<PieceQueueHolder>().instance.reset();
}

// Only the head is tested, so the answer relies on pieces being queued in the order they were
// hidden. An empty queue gives false before front() is reached.
bool ScenePuzzleObjectManager::IsBlockRecyclePossible() const {
    return !Blocks.empty() &&
           FrameTime::Current().realtime - Blocks.front()->LatestHideTime() >
               kRecycleDelay;
}

}  // namespace Brevant::Scenes::Puzzle
