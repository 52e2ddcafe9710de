#include "foundation/routines/SequencedCoroutine.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "foundation/routines/SolvaneCoroutine.h"

namespace Solvane::Common {
namespace {

struct SequencedQueues {
    // Re-entrant: the first step of a started routine runs under the lock and may enqueue again.
    std::recursive_mutex lock;
    std::deque<Engine::Enumerator> routineQueue;
    std::deque<std::function<void()>> onFinishQueue;
};

SequencedQueues& queues() {
    return Engine::Session::Current().Get<SequencedQueues>();
}

}  // namespace

void SequencedCoroutine::Enqueue(Engine::Enumerator routine, std::function<void()> onFinish) {
    // The runner steps the queue; it can only be made on the main thread.
    if (Engine::Loop::IsMainThread()) {
        SolvaneCoroutine::Initialize();
    }
    SequencedQueues& q = queues();
    std::lock_guard guard(q.lock);
    q.routineQueue.push_back(std::move(routine));
    q.onFinishQueue.push_back(std::move(onFinish));
}

void SequencedCoroutine::step() {
    SequencedQueues& q = queues();
    std::lock_guard guard(q.lock);
    if (q.routineQueue.empty()) {
        return;
    }
    Engine::Enumerator routine = std::move(q.routineQueue.front());
    std::function<void()> onFinish = std::move(q.onFinishQueue.front());
    q.routineQueue.pop_front();
    q.onFinishQueue.pop_front();
    if (routine) {
        SolvaneCoroutine::Process(std::move(routine), std::move(onFinish));
    }
}

}  // namespace Solvane::Common
