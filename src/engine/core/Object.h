#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

// Shared between an engine object and every handle to it; cleared when the object is destroyed, so a
// handle can tell a live object from a destroyed one without touching freed memory.
struct ObjectLife {
    std::atomic<bool> alive{true};
};

// Thrown when code reaches through a handle whose object has been destroyed.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Base of every engine-owned object (scene objects and components): an instance id, a name and a life
// token for weak handles.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    bool IsAlive() const { return life_->alive.load(std::memory_order_acquire); }

protected:
    void markDead() { life_->alive.store(false, std::memory_order_release); }

private:
    int instanceId_;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace Engine
