#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Engine {

// A weak handle to an engine object. It reads as none once its object has been destroyed; reaching
// through a none handle throws MissingReferenceError instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
    Ref(T* object) {        // NOLINT(google-explicit-constructor)
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            base = object;
        } else {
            // Interfaces that components implement are not Objects themselves.
            base = dynamic_cast<const Object*>(object);
        }
        if (base) {
            ptr_ = object;
            life_ = base->Life();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Get()), life_(other.Get() ? other.lifeToken() : nullptr) {}  // NOLINT

    T* Get() const { return (life_ && life_->alive.load(std::memory_order_acquire)) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    T* Checked() const {
        T* object = Get();
        if (!object) {
            throw MissingReferenceError("the object of type " + TypeName(typeid(T)) +
                                        " has been destroyed or was never set");
        }
        return object;
    }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Two handles are equal when they read the same object; all none handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    const std::shared_ptr<ObjectLife>& lifeToken() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace Engine
