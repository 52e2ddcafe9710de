#include "engine/core/Session.h"

#include <mutex>

namespace Engine {
namespace {

std::atomic<Session*>& current() {
    static std::atomic<Session*> session{nullptr};
    return session;
}

}  // namespace

Session::Session() : previous_(current().exchange(this)) {}

Session::~Session() {
    // A state's end may touch states that were made after it, or make new ones; each is ended in
    // its turn until none is left.
    for (;;) {
        std::shared_ptr<void> last;
        {
            std::unique_lock lock(mutex_);
            if (made_.empty()) {
                break;
            }
            last = std::move(slots_[made_.back()]);
            made_.pop_back();
        }
        last.reset();
    }
    Session* expected = this;
    current().compare_exchange_strong(expected, previous_);
}

Session& Session::Current() {
    if (Session* session = current().load()) {
        return *session;
    }
    // Kept for the whole process: its states may be read by static destructors of other units.
    static Session* const processSession = new Session();
    return *processSession;
}

std::size_t Session::StateCount() const {
    std::shared_lock lock(mutex_);
    return made_.size();
}

void* Session::make(std::size_t index, const Maker& maker) {
    // Making a state may make others (its constructor reads another face); only one maker runs at a
    // time, and it may re-enter.
    std::lock_guard makeLock(makeMutex_);
    {
        std::shared_lock lock(mutex_);
        if (index < slots_.size() && slots_[index]) {
            return slots_[index].get();
        }
    }
    std::shared_ptr<void> made = maker();
    std::unique_lock lock(mutex_);
    if (index >= slots_.size()) {
        slots_.resize(index + 1);
    }
    slots_[index] = std::move(made);
    made_.push_back(index);
    return slots_[index].get();
}

std::size_t Session::nextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace Engine
