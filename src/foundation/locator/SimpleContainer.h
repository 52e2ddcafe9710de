#pragma once

#include <any>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"

namespace Solvane::Common {

// Maps an interface type to the one object that serves it. Start-up binds, every later use resolves;
// some bindings are replaced while pool threads resolve, so reads and writes are guarded.
class SimpleContainer {
public:
    // Replaces any earlier binding of T; binding none stores none.
    template <class T>
    void Bind(std::shared_ptr<T> instance) {
        std::unique_lock lock(mutex_);
        instances[std::type_index(typeid(T))] = std::move(instance);
    }

    // The object bound to T (none when none was bound). A type never bound is std::out_of_range:
    // nothing is made on demand, since every binding is start-up's to make.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        std::shared_lock lock(mutex_);
        auto it = instances.find(std::type_index(typeid(T)));
        if (it == instances.end()) {
            throw std::out_of_range("nothing is bound to " + Engine::TypeName(typeid(T)));
        }
        return std::any_cast<std::shared_ptr<T>>(it->second);
    }

    // Whether start-up bound anything to T yet.
    template <class T>
    bool IsBound() const {
        std::shared_lock lock(mutex_);
        return instances.contains(std::type_index(typeid(T)));
    }

private:
    mutable std::shared_mutex mutex_;
    std::unordered_map<std::type_index, std::any> instances;
};

}  // namespace Solvane::Common
