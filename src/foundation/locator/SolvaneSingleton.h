#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/Session.h"

namespace Solvane::Common {

// One lazily made instance of a plain class T (T derives from this and has a parameterless
// constructor; a private one needs `friend class SolvaneSingleton<T>`). Made on the first read, on
// whichever thread reads first: schedulers take work from pool threads too.
template <class T>
class SolvaneSingleton {
public:
    static T& Instance() { return GetInstance(); }

    static T& GetInstance() {
        State& s = state();
        if (!s.instantiated.load(std::memory_order_acquire)) {
            std::lock_guard lock(s.mutex);
            if (!s.instantiated.load(std::memory_order_relaxed)) {
                s.instance.reset(new T());
                s.instantiated.store(true, std::memory_order_release);
            }
        }
        return *s.instance;
    }

protected:
    SolvaneSingleton() = default;

private:
    struct State {
        std::mutex mutex;
        std::unique_ptr<T> instance;
        std::atomic<bool> instantiated{false};
    };

    static State& state() { return Engine::Session::Current().Get<State>(); }
};

}  // namespace Solvane::Common
