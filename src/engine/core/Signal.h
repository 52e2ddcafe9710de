#pragma once

#include <cstdint>
#include <exception>
#include <functional>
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

    ListenerId Connect(Listener listener) {
        const ListenerId id = nextId_++;
        (emitting_ > 0 ? connected_ : entries_).push_back(Entry{id, std::move(listener), true});
        if (emitting_ > 0) unsettled_ = true;
        return id;
    }

    void Disconnect(ListenerId id) {
        std::erase_if(connected_, [id](const Entry& entry) { return entry.id == id; });
        for (Entry& entry : entries_) {
            if (entry.id == id) entry.live = false;
        }
        unsettled_ = true;
        if (emitting_ == 0) settle();
    }

    // Emissions happen every frame (a list's rows shift while it scrolls), so they walk the entries in
    // place and copy nothing. While one runs the entries keep their places: a listener connected
    // meanwhile waits aside, and one disconnected is only marked, so that the function running, which
    // may be the one disconnected, stays alive. Both settle once the outermost emission is over.
    void Emit(const Args&... args) {
        ++emitting_;
        for (const Entry& entry : entries_) {
            if (entry.live) call(entry.listener, args...);
        }
        if (--emitting_ == 0 && unsettled_) settle();
    }

    std::size_t ListenerCount() const {
        std::size_t live = connected_.size();
        for (const Entry& entry : entries_) live += entry.live ? 1 : 0;
        return live;
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool live;
    };

    void settle() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.live; });
        for (Entry& entry : connected_) entries_.push_back(std::move(entry));
        connected_.clear();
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
    std::vector<Entry> connected_;  // during an emission
    ListenerId nextId_ = 1;
    int emitting_ = 0;
    bool unsettled_ = false;  // marks or waiting listeners left by an emission
};

}  // namespace Engine
