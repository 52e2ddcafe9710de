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
// focus, a movie's end). Main thread only. Each emission calls the listeners connected when it began,
// in the order they were connected; one that throws is logged and the others still run, so a faulty
// listener cannot keep the event from the rest.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(const Args&...)>;
    using ListenerId = uint64_t;

    ListenerId Connect(Listener listener) {
        const ListenerId id = nextId_++;
        entries_.push_back(Entry{id, std::move(listener)});
        return id;
    }

    void Disconnect(ListenerId id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }

    void Emit(const Args&... args) {
        // Copied so that a listener may connect and disconnect, itself included, while it runs.
        const std::vector<Entry> running = entries_;
        for (const Entry& entry : running) {
            call(entry.listener, args...);
        }
    }

    std::size_t ListenerCount() const { return entries_.size(); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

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
};

}  // namespace Engine
