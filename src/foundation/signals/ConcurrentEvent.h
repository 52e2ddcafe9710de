#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/signals/Delegate.h"

namespace Solvane::Signals {

// A multicast event whose listeners may be added and removed from any thread while it is raised: each
// change publishes a new listener list, and a dispatch calls the list that was current when it began,
// without holding the lock, so a listener may change the event. As with multicast delegates, adding
// keeps duplicates and removing takes the last occurrence.
template <class... Args>
class ConcurrentEvent {
public:
    using Callback = Delegate<Args...>;

    ConcurrentEvent() : listeners_(std::make_shared<const List>()) {}
    ConcurrentEvent(const ConcurrentEvent&) = delete;
    ConcurrentEvent& operator=(const ConcurrentEvent&) = delete;

    // An unset callback adds nothing.
    void Add(const Callback& callback) {
        if (callback) {
            update([&](List& list) { list.push_back(callback); });
        }
    }
    void Remove(const Callback& callback) {
        update([&](List& list) {
            auto found = std::find(list.rbegin(), list.rend(), callback);
            if (found != list.rend()) {
                list.erase(std::next(found).base());
            }
        });
    }

    // An exception from a listener leaves at once; the later listeners are skipped.
    void Dispatch(const Args&... args) const {
        const std::shared_ptr<const List> listeners = snapshot();
        for (const Callback& callback : *listeners) {
            callback(args...);
        }
    }

    std::size_t Count() const { return snapshot()->size(); }

private:
    using List = std::vector<Callback>;

    std::shared_ptr<const List> snapshot() const {
        std::lock_guard lock(mutex_);
        return listeners_;
    }

    template <class Change>
    void update(const Change& change) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*listeners_);
        change(*next);
        listeners_ = std::move(next);
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> listeners_;
};

}  // namespace Solvane::Signals
