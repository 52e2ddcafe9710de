#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/signals/Delegate.h"

namespace Solvane::Signals {

// A small multicast event: permanent listeners, called by every dispatch, and once listeners, called by
// the next dispatch only. Signal<> passes nothing; Signal<T> to Signal<T, U, V, W> pass one to four
// values. Main thread only; no locking.
template <class... Args>
class Signal {
    static_assert(sizeof...(Args) <= 4, "a signal passes at most four values");

public:
    using Callback = Delegate<Args...>;

    // Appends the callback unless it is already a permanent listener.
    void AddListener(Callback callback) {
        listeners_ = AddUnique(std::move(listeners_), std::move(callback));
    }
    // Appends the callback unless it is already a once listener. It may be a permanent listener as well,
    // and is then called twice by the next dispatch.
    void AddOnce(Callback callback) {
        onceListeners_ = AddUnique(std::move(onceListeners_), std::move(callback));
    }
    // Removes the last occurrence from the permanent listeners; once listeners cannot be withdrawn.
    void RemoveListener(const Callback& callback) {
        auto found = std::find(listeners_.rbegin(), listeners_.rend(), callback);
        if (found != listeners_.rend()) {
            listeners_.erase(std::next(found).base());
        }
    }

    // `listeners` with `callback` appended, unless it already holds it. An unset callback adds nothing.
    static std::vector<Callback> AddUnique(std::vector<Callback> listeners, Callback callback) {
        if (callback && std::find(listeners.begin(), listeners.end(), callback) == listeners.end()) {
            listeners.push_back(std::move(callback));
        }
        return listeners;
    }

    // Calls the permanent listeners, then the once listeners, each group in order of addition, and then
    // forgets the once listeners. Each group is called as it was when its turn began. An exception from a
    // callback leaves at once: the rest of that group is skipped and the once listeners stay.
    void Dispatch(const Args&... args) {
        std::vector<Callback> permanent = listeners_;
        for (const Callback& callback : permanent) {
            callback(args...);
        }
        std::vector<Callback> once = onceListeners_;
        for (const Callback& callback : once) {
            callback(args...);
        }
        onceListeners_.clear();
    }

    const std::vector<Callback>& Listener() const { return listeners_; }
    const std::vector<Callback>& OnceListener() const { return onceListeners_; }

private:
    std::vector<Callback> listeners_;
    std::vector<Callback> onceListeners_;
};

}  // namespace Solvane::Signals
