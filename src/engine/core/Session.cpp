#include "engine/core/Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Engine {

Session::Session() : previous_(current_.exchange(this)) {}

Session::~Session() {
    // A state's end may make states or touch others; each is ended in its turn until none is left.
    while (endNext()) {
    }
    Session* expected = this;
    current_.compare_exchange_strong(expected, previous_);
}

Session& Session::processSession() {
    // Kept for the whole process: its states may be read by static destructors of other units.
    static Session* const session = new Session();
    return *session;
}

std::size_t Session::StateCount() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

void* Session::make(std::size_t index, const Kind& kind) {
    // Making a state may make others (its constructor reads another face); only one maker runs at a
    // time, and it may re-enter.
    std::lock_guard lock(mutex_);
    if (void* made = slots_[index].load(std::memory_order_acquire)) {
        return made;
    }
    std::shared_ptr<void> state = kind.make();
    void* raw = state.get();
    held_.push_back(Held{index, kind, std::move(state)});
    slots_[index].store(raw, std::memory_order_release);
    return raw;
}

// Ends the latest made state of the latest stage: first its end step, while faces still find it, then,
// at its next turn, the state itself. False once none is left.
bool Session::endNext() {
    std::unique_lock lock(mutex_);
    if (held_.empty()) {
        return false;
    }
    auto next = std::max_element(held_.rbegin(), held_.rend(),
                                 [](const Held& a, const Held& b) { return a.kind.stage < b.kind.stage; });
    if (next->kind.end && !next->endStepRun) {
        next->endStepRun = true;
        void* state = next->state.get();
        void (*end)(void*) = next->kind.end;
        lock.unlock();
        end(state);
        return true;
    }
    std::shared_ptr<void> state = std::move(next->state);
    slots_[next->index].store(nullptr, std::memory_order_release);
    held_.erase(std::next(next).base());
    lock.unlock();
    state.reset();
    return true;
}

std::size_t Session::nextIndex() {
    // Slot numbers name kinds of state across every session of the process.
    static std::atomic<std::size_t> next{0};
    const std::size_t index = next++;
    if (index >= kMaxStateKinds) {
        std::fputs("more kinds of session state than Session::kMaxStateKinds\n", stderr);
        std::abort();
    }
    return index;
}

}  // namespace Engine
