#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

// An event with any number of listeners, for the engine's own events (the application's pause and
// focus, a movie's end) and the widgets' (a list's row shift). Main thread only. Each emission calls the
// listeners connected when it began and not disconnected before their turn, in the order they were
// connected; one that throws is logged and the others still run, so a faulty listener cannot keep the
// event from the rest.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(const Args&...)>;
    using ListenerId = uint64_t;

    Signal() = default;
    // A copy has the same listeners and is emitted on its own.
    Signal(const Signal& other) : entries_(other.entries_), nextId_(other.nextId_) {}
    Signal& operator=(const Signal& other) {
        entries_ = other.entries_;
        nextId_ = other.nextId_;
        return *this;
    }
    // A listener may destroy the event's owner, and the event with it: the emission then stops.
    ~Signal() {
        if (destroyed_) *destroyed_ = true;
    }

    ListenerId Connect(Listener listener) {
        const ListenerId id = nextId_++;
        entries_.push_back(Entry{id, std::make_shared<const Listener>(std::move(listener))});
        return id;
    }

    void Disconnect(ListenerId id) {
        for (Entry& entry : entries_) {
            if (entry.id == id) entry.listener.reset();
        }
        if (emitting_ == 0) {
            settle();
        } else {
            unsettled_ = true;
        }
    }

    // Emissions happen every frame (a list's rows shift while it scrolls), so they walk the entries in
    // place and copy no list. The listeners connected meanwhile lie past the count taken at the start,
    // one disconnected is only emptied, and each runs on a reference of its own, so the function
    // running stays alive whatever it connects, disconnects or destroys.
    void Emit(const Args&... args) {
        bool destroyed = false;
        bool* const outer = destroyed_;
        destroyed_ = &destroyed;
        ++emitting_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            const std::shared_ptr<const Listener> listener = entries_[i].listener;
            if (!listener) continue;
            call(*listener, args...);
            if (destroyed) {
                if (outer) *outer = true;
                return;
            }
        }
        destroyed_ = outer;
        if (--emitting_ == 0 && unsettled_) settle();
    }

    std::size_t ListenerCount() const {
        std::size_t live = 0;
        for (const Entry& entry : entries_) live += entry.listener ? 1 : 0;
        return live;
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<const Listener> listener;  // empty once disconnected
    };

    void settle() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.listener; });
        unsettled_ = false;
    }

    static void call(const Listener& listener, const Args&... args) {
        try {
            listener(args...);
        } catch (const std::exception& e) {
            Log::Error(std::string("signal listener failed: ") + e.what());
        } catch (...) {
            Log::Error("signal listener failed with an unknown error");
        }
    }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
    int emitting_ = 0;
    bool unsettled_ = false;    // emptied entries left by an emission
    bool* destroyed_ = nullptr;  // the innermost running emission's flag
};

}  // namespace Engine
