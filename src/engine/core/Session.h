#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/SessionStage.h"

namespace Engine {

// The process-wide state behind static faces: each face keeps its state as a member of the current
// session (Get<State>) instead of in a static of its own. A session is made by whoever owns a run, the
// application root or a test fixture, and its end ends every state it holds in the written order of
// SessionStage, whatever order they were first used in; a new session starts with none, so nothing can
// leak from one run into the next by being forgotten. Sessions nest: the newest live one is current,
// and its end makes the one before it current again. A process that never makes one gets a session of
// its own on first use.
//
// A state may have a step `void OnSessionEnd()`, run at its turn while faces still find it: a face its
// step reaches reads this state, not a new one. Its destructor runs after it is taken out, so a face
// read from there gets a new state, which ends in its own turn.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Inline, as every face reads it on every call.
    static Session& Current() {
        Session* session = current_.load(std::memory_order_acquire);
        return session ? *session : processSession();
    }

    // This session's State, made with State's parameterless constructor on first use. Safe from any
    // thread; the reference stays valid until the state's turn to end.
    template <class State>
    State& Get() {
        const std::size_t index = indexOf<State>();
        if (void* made = slots_[index].load(std::memory_order_acquire)) {
            return *static_cast<State*>(made);
        }
        return *static_cast<State*>(
            make(index, Kind{stageOf<State>(), &makeState<State>, endStepOf<State>()}));
    }

    // How many states this session holds; for tests.
    std::size_t StateCount() const;

    // More kinds of state than the whole program has; a slot per kind keeps reads free of locks.
    static constexpr std::size_t kMaxStateKinds = 1024;

private:
    struct Kind {
        SessionStage stage;
        std::shared_ptr<void> (*make)();
        void (*end)(void*);
    };
    struct Held {
        std::size_t index;
        Kind kind;
        std::shared_ptr<void> state;
        bool endStepRun = false;
    };

    template <class State>
    static constexpr SessionStage stageOf() {
        if constexpr (requires { State::kSessionStage; }) {
            return State::kSessionStage;
        } else {
            return SessionStage::Game;
        }
    }
    template <class State>
    static std::shared_ptr<void> makeState() {
        return std::make_shared<State>();
    }
    template <class State>
    static void runEndStep(void* state) {
        static_cast<State*>(state)->OnSessionEnd();
    }
    template <class State>
    static constexpr void (*endStepOf())(void*) {
        if constexpr (requires(State & s) { s.OnSessionEnd(); }) {
            return &runEndStep<State>;
        } else {
            return nullptr;
        }
    }

    static Session& processSession();
    void* make(std::size_t index, const Kind& kind);
    bool endNext();
    static std::size_t nextIndex();
    template <class State>
    static std::size_t indexOf() {
        static const std::size_t index = nextIndex();
        return index;
    }

    // Which session is current is the one thing that belongs to the process rather than to a session.
    static inline std::atomic<Session*> current_{nullptr};

    std::array<std::atomic<void*>, kMaxStateKinds> slots_{};
    std::vector<Held> held_;  // in the order they were made
    mutable std::recursive_mutex mutex_;
    Session* previous_ = nullptr;
};

}  // namespace Engine
