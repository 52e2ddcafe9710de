#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "scenes/pregame/field/MissionObjectRoot.h"

namespace Brevant::App::PreGame {

class CurveLayout;

// The ring of decor objects that rolls with the field: one spot pitch of scrolling turns it by one decor
// step, and each object grows, shrinks and hides by its distance from the reference object.
class CircleDeployer : public Engine::Component {
public:
    // Places the children round the ring, each turned to face outwards.
    void Deploy();
    // The scale a decor object takes at the unit-vector distance from the reference; none when hidden.
    float ScaleAt(float unitDistance) const {
        return scaleAt(unitDistance, static_cast<float>(distanceRange), originSize, scaleDistance);
    }

    std::int32_t moveAngle = 7;
    std::int32_t distanceRange = 25;
    float _radius = 0.0f;
    Engine::Ref<Engine::Transform> mainObj;
    float originSize = 0.5f;
    float scaleDistance = 0.15f;
    Engine::Ref<Engine::LayoutRect> rectTransform;
    Engine::Ref<CurveLayout> curveLayout;
    float initRotation = 0.0f;
    bool isNoUpdate = false;
    std::vector<Engine::Transform*> childList;
    std::vector<MissionObjectRoot*> missionObjList;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    static float scaleAt(float unitDistance, float range, float origin, float near) {
        const float d = unitDistance * range;
        if (d >= 1.0f) {
            return 0.0f;
        }
        const float s = d <= near ? 1.0f - d * (origin * 10.0f - near * 10.0f) : 0.5f;
        return std::clamp(s, 0.5f, 1.0f);
    }
    void turnWithScroll();
    void scaleByDistance();

    // Where Deploy placed each child on the ring, and the scales of the frame: the distances are worked
    // out in one pass of arithmetic alone, which the processor overlaps, before any object is touched.
    std::vector<Engine::Vec2> places;
    std::vector<float> scales;
    // The scale each object was last given (0: hidden), none before the first frame: a steady ring
    // leaves its objects alone, as it is the only one that shows, hides and scales them.
    std::vector<float> written;
    // What the last frame's scales were worked out from: a ring and a reference that stand where they
    // stood give the same scales, so the distances are not worked out again.
    struct Inputs {
        Engine::Affine2D ring;
        Engine::Vec2 reference;
        std::int32_t range = 0;
        float origin = 0.0f;
        float near = 0.0f;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    std::optional<Inputs> lastInputs;
};

}  // namespace Brevant::App::PreGame
