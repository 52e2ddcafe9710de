#pragma once

#include <atomic>
#include <mutex>

#include "engine/core/Ref.h"
#include "engine/core/Session.h"

namespace Solvane::Common {

// The remembered instance of one component singleton and whether it was made. The instance is a weak
// handle, so it reads as none once its component is destroyed. Both may be read from worker threads
// (a database task added from a worker asks for the instance), hence the lock and the atomic flag.
template <class T>
class ComponentSingletonState {
public:
    ComponentSingletonState() = default;
    ComponentSingletonState(const ComponentSingletonState&) = delete;
    ComponentSingletonState& operator=(const ComponentSingletonState&) = delete;

    Engine::Ref<T> Get() const {
        std::lock_guard lock(mutex_);
        return instance_;
    }
    void Set(T* component) {
        std::lock_guard lock(mutex_);
        instance_ = component;
    }

    std::atomic<bool> instantiated{false};

private:
    mutable std::mutex mutex_;
    Engine::Ref<T> instance_;
};

}  // namespace Solvane::Common
