/*
 * Stores each transform's pose relative to its parent and works out world values by climbing the
 * parent links on request; only the world rotation is cached, against a change count shared by all
 * transforms. Points go up through TransformPoint and come back down through
 * InverseTransformPoint, and the world setters convert to a local value before storing. Changes of
 * parent or sibling place are passed on to World, which holds the top-level list and the hierarchy
 * order, and to LayoutRect.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

float safeInverse(float v) {
    // A zero scale cannot be undone, so that axis gives 0 instead of a division by zero.
    return v == 0.0f ? 0.0f : 1.0f / v;
}

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

}  // namespace

void Transform::SetLocalZRotation(float degrees) {
    // A quaternion holds half the angle: 90 degrees gives z and w of about 0.7071 each.
    const float half = degrees * kRadiansPerDegree * 0.5f;
    // Adding zero turns a -0 sine into +0, as the composed turns do for a turn of -0 degrees.
    SetLocalRotation({0.0f, 0.0f, std::sin(half) + 0.0f, std::cos(half)});
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // The climbs in Root, IsChildOf and the world getters end only at a null parent, so a loop in
    // the tree would never let them finish.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("An object cannot be placed under itself or its own child: " + Name());
        return;
    }
    // The pose, the activity and the scene id all come from the old ancestors, so they are read
    // before the link is cut.
    Vec3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vec3 worldScale = LossyScale();
    SceneObject* object = GetSceneObject();
    bool wasActive = object->ActiveInHierarchy();
    int sceneId = Root()->GetSceneObject()->sceneId_;
    Transform* oldParent = parent_;

    detachFromParent();
    World::Get().RemoveRoot(object);
    if (parent) {
        parent->children_.push_back(this);
        parent_ = parent;
        // detachFromParent raises the count only if there was a parent; an object coming from the
        // top level needs it raised here, or its cached world rotation would stay.
        ++turnsChanged_;
        World::Get().HierarchyChanged();
    } else {
        object->sceneId_ = sceneId;
        World::Get().AddRoot(object);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 3 under a parent scale of 2 is stored as 1.5.
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
        localScale_ = {worldScale.x * safeInverse(parentScale.x), worldScale.y * safeInverse(parentScale.y),
                       worldScale.z * safeInverse(parentScale.z)};
    }
    hasChanged_ = true;
    LayoutRect::TransformMoved(this, oldParent);
    bool nowActive = object->ActiveInHierarchy();
    // Moving under an inactive parent, or out from under one, changes the activity without the
    // object's own flag being touched.
    if (wasActive != nowActive) {
        World::Get().ActivationChanged(object, nowActive);
    }
}

void Transform::detachFromParent() {
    if (!parent_) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ++turnsChanged_;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::stringstream parts(path);
    std::string name;
    // "a/b" takes the first child named a, then the first b among its children. An empty path
    // never enters the loop and ends as null.
    while (std::getline(parts, name, '/')) {
        auto& children = current->children_;
        auto it = std::find_if(children.begin(), children.end(),
                               [&name](Transform* c) { return c->Name() == name; });
        if (it == children.end()) {
            return nullptr;
        }
        current = *it;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The climb starts at the transform itself, so it counts as its own child, which SetParent
    // relies on.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = World::Get().Roots();
    auto it = std::find(roots.begin(), roots.end(), GetSceneObject());
    return static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        World::Get().MoveRoot(GetSceneObject(), index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Clamped after the removal: with three children an index of 3 becomes 2, the last place.
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
    World::Get().HierarchyChanged();
    LayoutRect::TransformMoved(this, parent_);
}

void Transform::SetAsLastSibling() {
    size_t count = parent_ ? parent_->children_.size() : World::Get().Roots().size();
    SetSiblingIndex(static_cast<int>(count));
}

Affine2D Transform::PlaneMatrix() const {
    Affine2D matrix;
    for (const Transform* t = this; t; t = t->parent_) {
        // Each ancestor multiplies on the left, so the object's own scale, turn and shift apply
        // first and the root's last.
        matrix = Affine2D::FromTrs(t->localPosition_, t->localRotation_, t->localScale_) * matrix;
    }
    return matrix;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then turn, then shift: (1, 0, 0) with scale 2, 90 degrees about z and position (5, 0,
    // 0) gives (5, 2, 0).
    Vec3 inParent = localPosition_ + localRotation_ * Vec3::Scale(local, localScale_);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The outermost ancestor is undone first; then this level is undone in reverse, shift, turn
    // and scale.
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
    return {unrotated.x * safeInverse(localScale_.x), unrotated.y * safeInverse(localScale_.y),
            unrotated.z * safeInverse(localScale_.z)};
}

Vec3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    hasChanged_ = true;
}

Quaternion Transform::Rotation() const {
    // The mark starts at 0 and the shared count at 1, so the first call always computes. The
    // recursion refreshes the ancestors' copies too.
    if (rotationMadeAt_ != turnsChanged_) {
        rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
        rotationMadeAt_ = turnsChanged_;
    }
    return rotation_;
}

void Transform::SetRotation(Quaternion world) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

void Transform::SetLocalRotation(Quaternion q) {
    // Compared by bits: the same numbers with a zero of the other sign give other bits downstream.
    if (std::memcmp(&q, &localRotation_, sizeof q) != 0) {
        ++turnsChanged_;
    }
    localRotation_ = q;
    hasChanged_ = true;
}

Vec3 Transform::LossyScale() const {
    // A product axis by axis, which takes no account of turns between the levels.
    return parent_ ? Vec3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

}  // namespace Engine
