#pragma once

#include <cstdint>

namespace Engine {

// The written order in which a session's states end: a state of a later stage ends before every state
// of an earlier one, and within one stage the latest made ends first. Each stage may read, while it
// ends, every stage listed above it; none may count on one listed below it. A state names its stage
// with `static constexpr Engine::SessionStage kSessionStage`; one that names none is a game state.
enum class SessionStage : std::uint8_t {
    // The log sink and the settings: anything may log or read a setting while it ends.
    Log,
    Settings,
    // The frame clock, the monotonic clock and the device clock.
    Clocks,
    // Application facts and quit callbacks, the screen, input, application folders, the preference
    // store, reachability.
    Device,
    // Registered resources and templates, the asset package cache.
    Assets,
    // The transfer pump, cookies and ping: a game state that ends holding a request releases its
    // transfer into a pump that is still there; transfers still attached when the pump ends are dropped
    // without a word to their handlers.
    Web,
    // The states of the game built on the engine, and any state that names no stage.
    Game,
    // Frame hooks, the backend and the main-thread binding: once they are gone no frame steps a
    // transfer again.
    Loop,
    // The shared thread pool: it runs what is queued and joins its workers before the game's states
    // that its work items write into end, while work items may still ask which thread is the main one.
    Workers,
    // Routines and their frames.
    Routines,
    // Registered scenes, scene-loaded listeners and pending loads.
    Scenes,
    // Every scene object, persistent ones too: the destroy steps of their components may read any
    // stage above, which is why it ends first.
    World,
};

}  // namespace Engine
