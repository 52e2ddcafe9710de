/*
 * Keeps an object's plane matrix and its inverse together, recomputing both only when the epoch
 * passed in differs from the stored one; BeginEpoch makes the kept pairs stale by raising one
 * counter held in the session.
 */
#include "engine/ui/FramePlacement.h"

#include "engine/core/Session.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct PlacementEpochs {
    // Starts above the 0 that a new placement holds, so its first request computes.
    uint64_t current = 1;
};

}  // namespace

uint64_t FramePlacement::Epoch() {
    return Session::Current().Get<PlacementEpochs>().current;
}

void FramePlacement::BeginEpoch() {
    ++Session::Current().Get<PlacementEpochs>().current;
}

void FramePlacement::refresh(const Transform* transform, uint64_t epoch) {
    if (epoch != epoch_) {
        world_ = transform->PlaneMatrix();
        inverse_ = world_.Inverse();
        epoch_ = epoch;
    }
}

const Affine2D& FramePlacement::World(const Transform* transform, uint64_t epoch) {
    refresh(transform, epoch);
    return world_;
}

const Affine2D& FramePlacement::Inverse(const Transform* transform, uint64_t epoch) {
    refresh(transform, epoch);
    return inverse_;
}

}  // namespace Engine
