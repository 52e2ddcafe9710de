#pragma once

#include <cstdint>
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
    float ScaleAt(float unitDistance) const;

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
    void turnWithScroll();
    void scaleByDistance();
};

}  // namespace Brevant::App::PreGame
