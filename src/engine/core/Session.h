#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace Engine {

// The process-wide state behind static faces: each face keeps its state as a member of the current
// session (Get<State>) instead of in a static of its own. A session is made by whoever owns a run, the
// application root or a test fixture, and its end destroys every state it holds, the latest made
// first; a new session starts with none, so nothing can leak from one run into the next by being
// forgotten. Sessions nest: the newest live one is current, and its end makes the one before it
// current again. A process that never makes one gets a session of its own on first use.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static Session& Current();

    // This session's State, made with State's parameterless constructor on first use. Safe from any
    // thread; the reference stays valid until the session ends.
    template <class State>
    State& Get() {
        const std::size_t index = indexOf<State>();
        {
            std::shared_lock lock(mutex_);
            if (index < slots_.size() && slots_[index]) {
                return *static_cast<State*>(slots_[index].get());
            }
        }
        return *static_cast<State*>(
            make(index, [] { return std::shared_ptr<void>(std::make_shared<State>()); }));
    }

    // How many states this session holds; for tests.
    std::size_t StateCount() const;

private:
    using Maker = std::function<std::shared_ptr<void>()>;

    void* make(std::size_t index, const Maker& maker);
    static std::size_t nextIndex();
    template <class State>
    static std::size_t indexOf() {
        static const std::size_t index = nextIndex();
        return index;
    }

    mutable std::shared_mutex mutex_;
    std::vector<std::shared_ptr<void>> slots_;
    std::vector<std::size_t> made_;  // slot indices, in the order they were made
    std::recursive_mutex makeMutex_;
    Session* previous_ = nullptr;
};

}  // namespace Engine
