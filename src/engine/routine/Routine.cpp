/*
 * Steps a coroutine through a state object that copies of a Routine and its Enumerator have in
 * common, so a step through one advances them all. A Routine without a state counts as done and
 * yields an empty value.
 */
#include "engine/routine/Routine.h"

namespace Engine {

// Owns the coroutine frame; shared by every copy of the Routine and by the enumerator view of it.
class Routine::State : public IEnumerator {
public:
    explicit State(Handle handle) : handle_(handle) {}
    ~State() override {
        if (handle_) {
            // A finished coroutine still holds its frame, because final_suspend suspends; it is
            // freed here.
            handle_.destroy();
        }
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    bool MoveNext() override {
        // Resuming a finished coroutine is undefined behaviour.
        if (!handle_ || handle_.done()) {
            return false;
        }
        handle_.resume();
        promise_type& promise = handle_.promise();
        if (promise.error) {
            // Cleared as it is taken, so the error is thrown once and later calls return false.
            std::exception_ptr error = std::exchange(promise.error, nullptr);
            std::rethrow_exception(error);
        }
        return !handle_.done();
    }

    const std::any& Current() const override {
        static const std::any none;
        return handle_ ? handle_.promise().current : none;
    }

    bool IsDone() const { return !handle_ || handle_.done(); }

private:
    Handle handle_;
};

Routine::Routine(Handle handle) : state_(std::make_shared<State>(handle)) {}

bool Routine::MoveNext() const { return state_ ? state_->MoveNext() : false; }

const std::any& Routine::Current() const {
    static const std::any none;
    return state_ ? state_->Current() : none;
}

bool Routine::IsDone() const { return !state_ || state_->IsDone(); }

Routine::operator Enumerator() const { return state_; }

}  // namespace Engine
