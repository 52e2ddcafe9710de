#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <typeindex>

#include "engine/TypeName.h"

namespace Solvane::Common {

// The process-wide service locator: one object per interface type, bound at start-up and resolved at
// each use. Pool threads resolve while the main thread may rebind, hence the lock.
class DefaultContainer {
public:
    // Replaces any earlier binding of T; binding none stores none.
    template <class T>
    static void Bind(std::shared_ptr<T> instance) {
        std::unique_lock lock(mutex());
        instances()[std::type_index(typeid(T))] = std::move(instance);
    }

    // Throws std::out_of_range naming T when T was never bound.
    template <class T>
    static std::shared_ptr<T> Resolve() {
        std::shared_lock lock(mutex());
        auto found = instances().find(std::type_index(typeid(T)));
        if (found == instances().end()) {
            throw std::out_of_range("no binding for " + Engine::TypeName(typeid(T)));
        }
        return std::static_pointer_cast<T>(found->second);
    }

private:
    static std::map<std::type_index, std::shared_ptr<void>>& instances() {
        static std::map<std::type_index, std::shared_ptr<void>> map;
        return map;
    }
    static std::shared_mutex& mutex() {
        static std::shared_mutex m;
        return m;
    }
};

}  // namespace Solvane::Common
