#pragma once

#include "engine/scene/Transform.h"

// One-line conveniences over transforms that screens reach for without a namespace.
class TransformExtensions {
public:
    // Local position (0, 0, 0), scale (1, 1, 1) and no rotation.
    static void SetTransformIdentity(Engine::Transform& transform);
    // Puts the transform under `parent` first, then as above.
    static void SetTransformIdentity(Engine::Transform& transform, Engine::Transform* parent);
    static void SetLocalPositionX(Engine::Transform& transform, float x);
    static void SetLocalPositionY(Engine::Transform& transform, float y);
    static void SetLocalPositionZ(Engine::Transform& transform, float z);
};
