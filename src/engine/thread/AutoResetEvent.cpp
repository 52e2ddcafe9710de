#include "engine/thread/AutoResetEvent.h"

namespace Engine {

// Notifying under the lock lets a waiter that owns the event destroy it as soon as its wait returns:
// the waiter cannot get out before this call has let go of the event.
void AutoResetEvent::Set() {
    std::lock_guard lock(mutex_);
    signalled_ = true;
    changed_.notify_one();
}

void AutoResetEvent::Reset() {
    std::lock_guard lock(mutex_);
    signalled_ = false;
}

void AutoResetEvent::WaitOne() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return signalled_; });
    signalled_ = false;
}

bool AutoResetEvent::WaitOne(std::chrono::steady_clock::duration timeout) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, timeout, [this] { return signalled_; })) {
        return false;
    }
    signalled_ = false;
    return true;
}

}  // namespace Engine
