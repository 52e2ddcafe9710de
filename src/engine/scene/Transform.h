#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class LayoutRect;

// Position, rotation and scale relative to the parent, and the place in the object tree. Every scene
// object has exactly one, as its first component.
class Transform : public Component {
public:
    Transform* Parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // A direct child by name, or a descendant by a path of names separated by "/".
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        hasChanged_ = true;
    }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    // The same rotation as SetLocalEulerAngles({0, 0, degrees}) to the bit, from one sine and cosine
    // instead of three turns composed: for what spins in the screen's plane every frame.
    void SetLocalZRotation(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        hasChanged_ = true;
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vec3 LossyScale() const;

    // The object's place in the world as a 2D map from its local units, seen down the z axis.
    Affine2D PlaneMatrix() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Raised by every change of place, parent or layout and kept until someone lowers it, so that a
    // follower can tell once per frame whether the thing it follows moved. It starts raised.
    bool HasChanged() const { return hasChanged_; }
    void SetHasChanged(bool changed) { hasChanged_ = changed; }

    // The layout rectangle beside this transform, if the object has one.
    LayoutRect* GetLayoutRect() const { return rect_; }

private:
    friend class World;
    friend class SceneObject;
    friend class LayoutRect;

    void detachFromParent();

    Transform* parent_ = nullptr;
    LayoutRect* rect_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quaternion localRotation_{};
    Vec3 localScale_ = Vec3::One();
    bool hasChanged_ = true;
    // The world rotation is the product of every local one up to the root, asked for many times a
    // frame by what stands deep in a tree while the tree mostly rests: it is kept, and made again once
    // any transform's local rotation or parent has changed since (a count shared by all transforms,
    // which live on the main thread).
    static inline std::uint64_t turnsChanged_ = 1;
    mutable std::uint64_t rotationMadeAt_ = 0;
    mutable Quaternion rotation_{};
};

}  // namespace Engine
