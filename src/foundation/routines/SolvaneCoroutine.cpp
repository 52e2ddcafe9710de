#include "foundation/routines/SolvaneCoroutine.h"

#include <deque>
#include <mutex>

#include "engine/core/Session.h"
#include "engine/loop/FramePacer.h"
#include "engine/thread/BackgroundThread.h"
#include "foundation/log/Debug.h"
#include "foundation/routines/SequencedCoroutine.h"

namespace Solvane::Common {
namespace {

// The hand-over from worker threads. The lock is held only to append, to read the count, and to take
// one action, so an action may post again without blocking.
struct MainThreadActions {
    std::mutex lock;
    std::deque<std::function<void()>> queue;
    // Written under the lock, read once per frame without it: a post racing that read is seen at the
    // next frame, since the flag is cleared only together with the count that is drained.
    std::atomic<bool> hasMainThreadActions{false};
    // The runner component whose frames take the actions, which also takes them between frames.
    Engine::Ref<SolvaneCoroutine> handingOverBetweenFrames;
    Engine::FramePacer::WorkId betweenFramesWork = 0;
};

MainThreadActions& mainThreadActions() {
    return Engine::Session::Current().Get<MainThreadActions>();
}

}  // namespace

void SolvaneCoroutine::Initialize() {
    Instance();
}

const Engine::Enumerator& SolvaneCoroutine::Empty() {
    static const Engine::Enumerator empty = std::make_shared<Engine::FunctionEnumerator>(nullptr);
    return empty;
}

Engine::RoutineHandle SolvaneCoroutine::Process(Engine::Enumerator routine, OnFinish onFinish) {
    return start(runThen(std::move(routine), std::move(onFinish)));
}

Engine::RoutineHandle SolvaneCoroutine::Process(Engine::SceneObject* attachTo, Engine::Enumerator routine,
                                                OnFinish onFinish) {
    return attach(attachTo, [&] { return Process(std::move(routine), std::move(onFinish)); });
}

Engine::RoutineHandle SolvaneCoroutine::Process(std::shared_ptr<Engine::WebRequest> request,
                                                OnFinish onFinish) {
    return Process(std::move(request), OnRequestFinish([onFinish = std::move(onFinish)](const auto&) {
                       Brevant::Extensions::ActionExtension::SafeCall(onFinish);
                   }));
}

Engine::RoutineHandle SolvaneCoroutine::Process(std::shared_ptr<Engine::WebRequest> request,
                                                OnRequestFinish onFinish) {
    return start(requestThen(std::move(request), std::move(onFinish)));
}

Engine::RoutineHandle SolvaneCoroutine::Process(Engine::SceneObject* attachTo,
                                                std::shared_ptr<Engine::WebRequest> request,
                                                OnFinish onFinish) {
    return attach(attachTo, [&] { return Process(std::move(request), std::move(onFinish)); });
}

Engine::RoutineHandle SolvaneCoroutine::Process(Engine::SceneObject* attachTo,
                                                std::shared_ptr<Engine::WebRequest> request,
                                                OnRequestFinish onFinish) {
    return attach(attachTo, [&] { return Process(std::move(request), std::move(onFinish)); });
}

Engine::RoutineHandle SolvaneCoroutine::OnNextFrame(OnFinish onFinish) {
    return Process(Engine::WaitForSeconds{1e-8f}, std::move(onFinish));
}

void SolvaneCoroutine::RunInMainThread(std::function<void()> action) {
    // The system starts no foreground thread besides the main one, so only background threads queue.
    if (!Engine::BackgroundThread::IsCurrent()) {
        action();
        return;
    }
    MainThreadActions& actions = mainThreadActions();
    {
        std::lock_guard guard(actions.lock);
        actions.queue.push_back(std::move(action));
        actions.hasMainThreadActions.store(true);
    }
    Engine::FramePacer::Wake();
}

void SolvaneCoroutine::OnUpdate() {
    // Between frames too, from this component's first frame: an answer decoded on a worker is handled
    // as soon as it is, and a routine waiting for it goes on in the next frame instead of the one after.
    if (MainThreadActions& actions = mainThreadActions(); actions.handingOverBetweenFrames.Get() != this) {
        Engine::FramePacer::RemoveBetweenFramesWork(actions.betweenFramesWork);
        actions.handingOverBetweenFrames = this;
        actions.betweenFramesWork =
            Engine::FramePacer::AddBetweenFramesWork([self = actions.handingOverBetweenFrames] {
                if (self && self->IsActiveAndEnabled()) {
                    runMainThreadActions();
                }
            });
    }
    SequencedCoroutine::step();
    runMainThreadActions();
}

void SolvaneCoroutine::runMainThreadActions() {
    MainThreadActions& actions = mainThreadActions();
    if (!actions.hasMainThreadActions.load()) {
        return;
    }
    size_t count = 0;
    {
        std::lock_guard guard(actions.lock);
        count = actions.queue.size();
        actions.hasMainThreadActions.store(false);
    }
    // Only what was posted before this step: actions posted meanwhile (by these actions too) wait for
    // the next frame, which bounds the work of one frame.
    for (size_t i = 0; i < count; ++i) {
        std::function<void()> action;
        {
            std::lock_guard guard(actions.lock);
            action = std::move(actions.queue.front());
            actions.queue.pop_front();
        }
        // A failing action must not keep the others from running, but it must leave a trace: its poster
        // is waiting for something that will not come.
        try {
            if (!action) {
                throw std::invalid_argument("an empty action was posted to the main thread");
            }
            action();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

Engine::RoutineHandle SolvaneCoroutine::start(const Engine::Routine& wrapper) {
    return Instance()->StartRoutine(wrapper);
}

Engine::RoutineHandle SolvaneCoroutine::attach(Engine::SceneObject* attachTo,
                                               const std::function<Engine::RoutineHandle()>& run) {
    if (!attachTo) {
        throw std::invalid_argument("no scene object to attach the routine to");
    }
    Engine::Ref<AttachedCoroutine> guard = attachTo->AddComponent<AttachedCoroutine>();
    Engine::RoutineHandle handle = run();
    if (guard) {
        guard->SetRoutine(handle);
    } else {
        handle.Stop();
    }
    return handle;
}

void SolvaneCoroutine::requireRoutine(const Engine::Enumerator& routine) {
    if (!routine) {
        throw std::invalid_argument("no routine to run");
    }
}

Engine::Routine SolvaneCoroutine::runThen(Engine::Enumerator routine, OnFinish onFinish) {
    requireRoutine(routine);
    while (routine->MoveNext()) {
        co_yield routine->Current();
    }
    Brevant::Extensions::ActionExtension::SafeCall(onFinish);
}

Engine::Routine SolvaneCoroutine::waitThen(std::any wait, OnFinish onFinish) {
    co_yield wait;
    Brevant::Extensions::ActionExtension::SafeCall(onFinish);
}

Engine::Routine SolvaneCoroutine::requestThen(std::shared_ptr<Engine::WebRequest> request,
                                              OnRequestFinish onFinish) {
    if (request) {
        co_yield std::shared_ptr<Engine::IYieldInstruction>(request);
    }
    Brevant::Extensions::ActionExtension::SafeCall(onFinish, request);
}

}  // namespace Solvane::Common
