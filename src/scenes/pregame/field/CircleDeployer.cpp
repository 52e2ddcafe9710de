#include "scenes/pregame/field/CircleDeployer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scenes/pregame/field/CurveLayout.h"

namespace Brevant::App::PreGame {
namespace {

Engine::Vec2 deployerUnit(Engine::Vec2 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? Engine::Vec2{v.x / length, v.y / length} : Engine::Vec2{};
}

}  // namespace

void CircleDeployer::Deploy() {
    const auto& children = GetTransform()->Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float step = static_cast<float>(moveAngle) * static_cast<float>(i);
        const float radians = (90.0f - step) * std::numbers::pi_v<float> / 180.0f;
        children[i]->SetLocalPosition({_radius * std::cos(radians), _radius * std::sin(radians), 0.0f});
        children[i]->SetLocalEulerAngles({0.0f, 0.0f, -step});
    }
}

float CircleDeployer::ScaleAt(float unitDistance) const {
    const float d = unitDistance * static_cast<float>(distanceRange);
    if (d >= 1.0f) {
        return 0.0f;
    }
    const float s = d <= scaleDistance ? 1.0f - d * (originSize * 10.0f - scaleDistance * 10.0f) : 0.5f;
    return std::clamp(s, 0.5f, 1.0f);
}

void CircleDeployer::OnStart() {
    Deploy();
    childList.clear();
    missionObjList.clear();
    for (Engine::Transform* child : GetTransform()->Children()) {
        childList.push_back(child);
        missionObjList.push_back(child->GetSceneObject()->GetComponent<MissionObjectRoot>());
    }
}

void CircleDeployer::OnLateUpdate() {
    turnWithScroll();
    if (!isNoUpdate) {
        scaleByDistance();
    }
}

void CircleDeployer::turnWithScroll() {
    if (!rectTransform || !curveLayout) {
        return;
    }
    const float pitch = curveLayout->GetFieldSpotWidth();
    if (pitch <= 0.0f) {
        return;
    }
    const float x = rectTransform->AnchoredPosition().x;
    GetTransform()->SetLocalEulerAngles(
        {0.0f, 0.0f, initRotation - x * (static_cast<float>(moveAngle) / pitch)});
}

void CircleDeployer::scaleByDistance() {
    if (!mainObj) {
        return;
    }
    const Engine::Vec3 main = mainObj->Position();
    const Engine::Vec2 reference = deployerUnit({main.x, main.y});
    // The decor lies in the field's plane: one map of the ring places every child, instead of walking
    // each child's chain of parents.
    const Engine::Affine2D ring = GetTransform()->PlaneMatrix();
    for (std::size_t i = 0; i < childList.size(); ++i) {
        const Engine::Vec3 local = childList[i]->LocalPosition();
        const Engine::Vec2 unit = deployerUnit(ring.Apply({local.x, local.y}));
        const Engine::Vec2 gap{unit.x - reference.x, unit.y - reference.y};
        const float s = ScaleAt(gap.Magnitude());
        MissionObjectRoot* root = missionObjList[i];
        if (s <= 0.0f) {
            if (root) {
                root->SetActivity(false);
            }
            continue;
        }
        if (root) {
            root->SetActivity(true);
        }
        childList[i]->SetLocalScale({s, s, 1.0f});
    }
}

}  // namespace Brevant::App::PreGame
