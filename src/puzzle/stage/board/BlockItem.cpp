#include "puzzle/stage/board/BlockItem.h"

#include <algorithm>
#include <utility>

#include "engine/physics/DistanceJoint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Puzzle {

namespace {

float linkDistance() {
    return PuzzleOptions::Current().EnableConnectDistance() * AppData::ExpConnectDistance() *
           AppData::ChainDistExpRate();
}

}  // namespace

void BlockItem::SetGroup(std::shared_ptr<BlockGroup> group) {
    group_ = std::move(group);
}

bool BlockItem::HasMultiGroups() const {
    return !group_ || group_->Blocks.size() < 2;
}

void BlockItem::SetPos(float x, float y) {
    GetTransform()->SetLocalPosition({x, y, 0.0f});
    CachePositions();
}

void BlockItem::CachePositions() {
    const Engine::Transform* transform = GetTransform();
    localPos_ = transform->LocalPosition();
    pos_ = transform->Position();
}

float BlockItem::PlanarDistanceSquared(const BlockItem& other) const {
    const float dx = localPos_.x - other.localPos_.x;
    const float dy = localPos_.y - other.localPos_.y;
    return dx * dx + dy * dy;
}

bool BlockItem::IsConnectableRange(const BlockItem& other) const {
    // An absolute allowance for a big piece, not a factor.
    const float reach = linkDistance() + (other.isBig_ ? 0.5f : 0.0f);
    return PlanarDistanceSquared(other) < reach * reach;
}

bool BlockItem::IsConnectableType(const BlockItem& other) const {
    if (memberId_ == other.memberId_) {
        return allowDiffTypeConnect_ == other.allowDiffTypeConnect_;
    }
    return allowDiffTypeConnect_ && other.allowDiffTypeConnect_;
}

Engine::PhysicsBody* BlockItem::Body() const {
    return GetComponent<Engine::PhysicsBody>();
}

Engine::DistanceJoint* BlockItem::switchedOffJoint() const {
    const std::vector<Engine::DistanceJoint*> joints =
        GetSceneObject()->GetComponents<Engine::DistanceJoint>();
    const auto found = std::find_if(joints.rbegin(), joints.rend(),
                                    [](const Engine::DistanceJoint* j) { return !j->Enabled(); });
    return found == joints.rend() ? nullptr : *found;
}

void BlockItem::Connect(BlockItem& target) {
    Engine::DistanceJoint* joint = switchedOffJoint();
    if (!joint) {
        joint = GetSceneObject()->AddComponent<Engine::DistanceJoint>();
    }
    joint->SetEnableCollision(true);
    joint->SetConnectedBody(target.Body());
    joint->SetDistance(linkDistance() * BlockDefine::BlockLineLengthFactor);
    joint->SetMaxDistanceOnly(true);
    joint->SetEnabled(true);
    distanceJoints_.push_back(joint);
}

void BlockItem::Disconnect(BlockItem* target, bool recursive) {
    if (!target) {
        for (Engine::DistanceJoint* joint : distanceJoints_) {
            joint->SetEnabled(false);
        }
        distanceJoints_.clear();
        return;
    }
    const Engine::PhysicsBody* targetBody = target->Body();
    const auto found =
        std::find_if(distanceJoints_.begin(), distanceJoints_.end(),
                     [&](const Engine::DistanceJoint* j) { return j->ConnectedBody() == targetBody; });
    if (found != distanceJoints_.end()) {
        (*found)->SetEnabled(false);
        distanceJoints_.erase(found);
    } else if (recursive) {
        target->Disconnect(this, false);
    }
}

}  // namespace Brevant::Puzzle
