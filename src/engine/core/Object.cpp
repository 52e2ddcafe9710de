#include "engine/core/Object.h"

namespace Engine {
namespace {

// Counted for the whole process, not per session: an id never names two objects of one process.
std::atomic<int>& nextInstanceId() {
    static std::atomic<int> next{1};
    return next;
}

}  // namespace

Object::Object() : instanceId_(nextInstanceId().fetch_add(1)), life_(std::make_shared<ObjectLife>()) {}

Object::~Object() { markDead(); }

}  // namespace Engine
