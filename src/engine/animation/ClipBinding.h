#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/KeyframeClip.h"
#include "engine/core/Ref.h"
#include "engine/render/IColorTarget.h"
#include "engine/render/ISpriteTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

// A clip's curves and sprite keys tied to the objects and components they animate under one root,
// found once, so that a frame only evaluates and writes. A path that names no child, or an object
// without the component a property needs, is warned of once when binding and left out. Applied with a
// weight below 1, a value is blended from what the property holds towards the clip's (what a
// transition or a lighter layer does); values that step (active, sprites, integers) take the clip's
// from a weight of one half.
class ClipBinding {
public:
    ClipBinding() = default;
    ClipBinding(const KeyframeClip& clip, SceneObject& root);

    // At `time` seconds into the clip (wrapped into it when it loops, held at its end when it does not).
    void Apply(float time, float weight) const;

private:
    // The transform curves of one object: position, scale and Euler angles, x y z each.
    // The root's own transform lasts as long as what binds it (a component of the root), so it is held
    // without a handle; a child's may go first.
    struct TransformTrack {
        Transform* own = nullptr;
        Ref<Transform> target;
        std::array<const Curve*, 9> curves{};
        bool moves = false;
        bool scales = false;
        bool turns = false;
    };
    struct ColorTrack {
        Ref<IColorTarget> target;
        std::array<const Curve*, 4> curves{};
    };
    struct ActiveTrack {
        Ref<SceneObject> target;
        const Curve* curve;
    };
    struct MaterialTrack {
        Ref<Renderer> target;
        const Curve* curve;
        std::string property;
        bool integer;
    };
    struct SpriteTrack {
        Ref<ISpriteTarget> target;
        const std::vector<SpriteKey>* keys;
    };

    void bindCurve(const ClipCurve& curve, SceneObject& object, const SceneObject& root);
    TransformTrack& transformTrack(Transform* transform, bool own);
    static void applyTransform(const TransformTrack& track, float t, float weight);
    ColorTrack* colorTrack(SceneObject& object);

    const KeyframeClip* clip_ = nullptr;
    std::vector<TransformTrack> transforms_;
    std::vector<ColorTrack> colors_;
    std::vector<ActiveTrack> actives_;
    std::vector<MaterialTrack> materials_;
    std::vector<SpriteTrack> sprites_;
};

}  // namespace Engine
