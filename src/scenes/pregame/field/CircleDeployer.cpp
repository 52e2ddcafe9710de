#include "scenes/pregame/field/CircleDeployer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "scenes/pregame/field/CurveLayout.h"

namespace Brevant::App::PreGame {
namespace {

Engine::Vec2 deployerUnit(Engine::Vec2 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? Engine::Vec2{v.x / length, v.y / length} : Engine::Vec2{};
}

// Most of the ring lies far past the hiding range: those objects are told apart without the root and
// the two divisions of their direction. With u the direction of a point p and r the reference's, the
// object hides when |u - r| * range >= 1, that is when 2 (p . r) <= k |p| with k = 1 + |r|^2 - 1 / range^2,
// which squares into a test of products alone. Whatever it does not settle (no range, a point at the
// origin) goes the long way, so a shown object's scale is worked out as before.
class OutOfRange {
public:
    OutOfRange(Engine::Vec2 reference, std::int32_t range) : reference_(reference), judged_(range > 0) {
        const float reach = judged_ ? 1.0f / static_cast<float>(range) : 0.0f;
        const float k = 1.0f + reference.x * reference.x + reference.y * reference.y - reach * reach;
        kSquared_ = k * k;
    }

    bool operator()(Engine::Vec2 p) const {
        const float lengthSquared = p.x * p.x + p.y * p.y;
        if (!judged_ || lengthSquared == 0.0f) {
            return false;
        }
        const float along = p.x * reference_.x + p.y * reference_.y;
        return along <= 0.0f || 4.0f * along * along <= kSquared_ * lengthSquared;
    }

private:
    Engine::Vec2 reference_;
    bool judged_;
    float kSquared_ = 0.0f;
};

}  // namespace

void CircleDeployer::Deploy() {
    const auto& children = GetTransform()->Children();
    places.clear();
    lastInputs.reset();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float step = static_cast<float>(moveAngle) * static_cast<float>(i);
        const float radians = (90.0f - step) * std::numbers::pi_v<float> / 180.0f;
        const Engine::Vec2 place{_radius * std::cos(radians), _radius * std::sin(radians)};
        children[i]->SetLocalPosition({place.x, place.y, 0.0f});
        children[i]->SetLocalEulerAngles({0.0f, 0.0f, -step});
        places.push_back(place);
    }
}

void CircleDeployer::OnStart() {
    Deploy();
    childList.clear();
    missionObjList.clear();
    for (Engine::Transform* child : GetTransform()->Children()) {
        childList.push_back(child);
        missionObjList.push_back(child->GetSceneObject()->GetComponent<MissionObjectRoot>());
    }
    scales.assign(childList.size(), 0.0f);
    written.assign(childList.size(), std::numeric_limits<float>::quiet_NaN());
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
    GetTransform()->SetLocalZRotation(initRotation - x * (static_cast<float>(moveAngle) / pitch));
}

void CircleDeployer::scaleByDistance() {
    if (!mainObj || places.size() != childList.size()) {
        return;
    }
    const Engine::Vec3 main = mainObj->Position();
    const Engine::Vec2 reference = deployerUnit({main.x, main.y});
    // The decor lies in the field's plane: one map of the ring places every child, instead of walking
    // each child's chain of parents.
    const Engine::Affine2D ring = GetTransform()->PlaneMatrix();
    const Inputs now{ring, reference, distanceRange, originSize, scaleDistance};
    if (lastInputs == now) {
        return;
    }
    lastInputs = now;
    // Held in locals: a store into the scales could otherwise alias the settings, read again each time.
    const float range = static_cast<float>(distanceRange);
    const float origin = originSize;
    const float near = scaleDistance;
    const Engine::Vec2* place = places.data();
    float* scale = scales.data();
    const OutOfRange beyond(reference, distanceRange);
    for (std::size_t i = 0, count = places.size(); i < count; ++i) {
        const Engine::Vec2 at = ring.Apply(place[i]);
        if (beyond(at)) {
            scale[i] = 0.0f;
            continue;
        }
        const Engine::Vec2 unit = deployerUnit(at);
        const Engine::Vec2 gap{unit.x - reference.x, unit.y - reference.y};
        scale[i] = scaleAt(gap.Magnitude(), range, origin, near);
    }
    for (std::size_t i = 0; i < childList.size(); ++i) {
        const float s = scales[i];
        if (s == written[i]) {
            continue;
        }
        written[i] = s;
        if (MissionObjectRoot* root = missionObjList[i]) {
            root->SetActivity(s > 0.0f);
        }
        if (s > 0.0f) {
            childList[i]->SetLocalScale({s, s, 1.0f});
        }
    }
}

}  // namespace Brevant::App::PreGame
