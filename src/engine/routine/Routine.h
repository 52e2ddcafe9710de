#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routine/YieldInstruction.h"

namespace Engine {

// A step-wise routine: each MoveNext runs one step and returns false once there are no more. Current is
// the value the last step yielded, which tells the runner how long to wait before the next step (see
// WaitInstructions.h); any other value means "the next frame".
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual const std::any& Current() const = 0;
    // Restarts the routine where that is possible; coroutines cannot restart and do nothing.
    virtual void Reset() {}
};

using Enumerator = std::shared_ptr<IEnumerator>;

class Routine;

// Brings a yielded value to the few shapes the runner tells apart: a nested routine is held as an
// Enumerator, a wait object as a shared IYieldInstruction, none as an empty value.
template <class T>
std::any MakeYield(T&& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<V, Routine>) {
        return Enumerator(value);
    } else if constexpr (std::is_convertible_v<V, Enumerator>) {
        Enumerator e = std::forward<T>(value);
        return e ? std::any(e) : std::any();
    } else if constexpr (std::is_convertible_v<V, std::shared_ptr<IYieldInstruction>>) {
        std::shared_ptr<IYieldInstruction> w = std::forward<T>(value);
        return w ? std::any(w) : std::any();
    } else {
        return std::any(std::forward<T>(value));
    }
}

// The coroutine type of routines: a function returning Routine and using co_yield is a routine whose
// steps run from one co_yield to the next. Nothing runs until the first MoveNext. An exception thrown by
// a step comes out of that MoveNext, and the routine is then over.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::any current;
        std::exception_ptr error;

        // Declared so the promise is no aggregate: otherwise a routine whose first parameter converts to
        // std::any would have its promise built from that parameter.
        promise_type() = default;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <class T>
        std::suspend_always yield_value(T&& value) {
            current = MakeYield(std::forward<T>(value));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle handle);

    bool MoveNext() const;
    const std::any& Current() const;
    bool IsDone() const;
    explicit operator bool() const { return state_ != nullptr; }
    operator Enumerator() const;  // NOLINT(google-explicit-constructor): a routine is an enumerator

private:
    class State;
    std::shared_ptr<State> state_;
};

// A routine made from a step function, for code that is easier to write as a state machine: `step`
// returns false when there are no more steps and may set the current value.
class FunctionEnumerator : public IEnumerator {
public:
    using Step = std::function<bool(std::any& current)>;
    explicit FunctionEnumerator(Step step) : step_(std::move(step)) {}
    bool MoveNext() override { return step_ ? step_(current_) : false; }
    const std::any& Current() const override { return current_; }

private:
    Step step_;
    std::any current_;
};

}  // namespace Engine
