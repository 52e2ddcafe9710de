#pragma once

#include <any>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/routine/YieldInstruction.h"
#include "engine/scene/SceneObject.h"
#include "engine/web/WebRequest.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/SingletonComponent.h"
#include "foundation/routines/AttachedCoroutine.h"

namespace Solvane::Common {

// What the engine can wait on once: a timed or conditional wait, the end of the frame, a wait object
// (operation, asynchronous load, routine handle), or none for one frame.
template <class W>
concept EngineWaitInstruction = std::is_same_v<W, Engine::WaitForSeconds> ||
    std::is_same_v<W, Engine::WaitForSecondsRealtime> || std::is_same_v<W, Engine::WaitUntil> ||
    std::is_same_v<W, Engine::WaitWhile> || std::is_same_v<W, Engine::WaitForEndOfFrame> ||
    std::is_same_v<W, std::nullptr_t> || std::is_same_v<W, Engine::RoutineHandle> ||
    std::is_convertible_v<W, std::shared_ptr<Engine::IYieldInstruction>>;

// The client library's routine runner, on the persistent root object: routines started here outlive the
// screen that started them. It is also the hand-over from worker threads to the main thread: each frame
// step runs the actions that were posted before it began, in posting order.
class SolvaneCoroutine : public SingletonComponent<SolvaneCoroutine> {
public:
    using OnFinish = std::function<void()>;

    static void Initialize();
    // A routine without steps.
    static const Engine::Enumerator& Empty();

    // Runs `routine` step by step, passing on every value it yields (so nested routines and waits keep
    // their meaning), then calls onFinish. A step that throws ends the routine without onFinish.
    static Engine::RoutineHandle Process(Engine::Enumerator routine, OnFinish onFinish);
    // As above; onFinish receives the routine's last value, which must be a T (else std::bad_any_cast ends
    // the routine without onFinish).
    template <class T>
    static Engine::RoutineHandle Process(Engine::Enumerator routine, std::function<void(T)> onFinish) {
        return start(runThenPass<T>(std::move(routine), std::move(onFinish)));
    }
    // One wait on the instruction (none: one frame), then onFinish.
    template <EngineWaitInstruction W>
    static Engine::RoutineHandle Process(W wait, OnFinish onFinish) {
        std::any yielded = Engine::MakeYield(std::move(wait));
        return start(waitThen(std::move(yielded), std::move(onFinish)));
    }

    // Waits for the request to end (none: no wait), then onFinish, which may take the request.
    using OnRequestFinish = std::function<void(std::shared_ptr<Engine::WebRequest>)>;
    static Engine::RoutineHandle Process(std::shared_ptr<Engine::WebRequest> request, OnFinish onFinish);
    static Engine::RoutineHandle Process(std::shared_ptr<Engine::WebRequest> request,
                                         OnRequestFinish onFinish);

    // The same, stopped (without onFinish) when `attachTo` is destroyed. Each call adds one more
    // AttachedCoroutine to the object.
    static Engine::RoutineHandle Process(Engine::SceneObject* attachTo, Engine::Enumerator routine,
                                         OnFinish onFinish);
    template <class T>
    static Engine::RoutineHandle Process(Engine::SceneObject* attachTo, Engine::Enumerator routine,
                                         std::function<void(T)> onFinish) {
        return attach(attachTo, [&] { return Process<T>(std::move(routine), std::move(onFinish)); });
    }
    template <EngineWaitInstruction W>
    static Engine::RoutineHandle Process(Engine::SceneObject* attachTo, W wait, OnFinish onFinish) {
        return attach(attachTo, [&] { return Process(std::move(wait), std::move(onFinish)); });
    }

    static Engine::RoutineHandle Process(Engine::SceneObject* attachTo,
                                         std::shared_ptr<Engine::WebRequest> request, OnFinish onFinish);
    static Engine::RoutineHandle Process(Engine::SceneObject* attachTo,
                                         std::shared_ptr<Engine::WebRequest> request,
                                         OnRequestFinish onFinish);

    // onFinish at the next frame.
    static Engine::RoutineHandle OnNextFrame(OnFinish onFinish);

    // On the main thread (any thread that is not a background thread) the action runs at once and what
    // it throws reaches the caller. From a background thread it is queued for the next frame step and
    // the call returns at once.
    static void RunInMainThread(std::function<void()> action);

protected:
    void OnUpdate() override;

private:
    static Engine::RoutineHandle start(const Engine::Routine& wrapper);
    static Engine::RoutineHandle attach(Engine::SceneObject* attachTo,
                                        const std::function<Engine::RoutineHandle()>& run);
    static void runMainThreadActions();

    static Engine::Routine runThen(Engine::Enumerator routine, OnFinish onFinish);
    static Engine::Routine waitThen(std::any wait, OnFinish onFinish);
    static Engine::Routine requestThen(std::shared_ptr<Engine::WebRequest> request, OnRequestFinish onFinish);

    template <class T>
    static Engine::Routine runThenPass(Engine::Enumerator routine, std::function<void(T)> onFinish) {
        requireRoutine(routine);
        while (routine->MoveNext()) {
            co_yield routine->Current();
        }
        if (onFinish) {
            onFinish(std::any_cast<T>(routine->Current()));
        }
    }

    static void requireRoutine(const Engine::Enumerator& routine);
};

}  // namespace Solvane::Common
