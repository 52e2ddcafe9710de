/*
 * Keeps one marker on a chosen piece. SetUI picks the target from a group and SetUIBom takes a
 * single piece; UpdatePos then moves the marker there, so it has to run after either of them and
 * again whenever the piece has moved. The targets are weak references, and a lost one leaves the
 * marker where it is.
 */
#include "puzzle/stage/tutorial/PuzzleTutorialIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockItem.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// Bounds wider than any board, so the first piece always sets the box and a nearest piece is found.
constexpr float kIconFar = 99999.0f;

}  // namespace

void PuzzleTutorialIcon::SetActive(bool isActive) {
    GetSceneObject()->SetActive(isActive);
}

void PuzzleTutorialIcon::SetUI(const std::vector<BlockItem*>& pieces) {
    if (pieces.size() < 2 || !pieces[0]->IsTachable() || pieces[0]->IsProcessing()) {
        SetActive(false);
        return;
    }
    const int32_t groupId = pieces[1]->Group() ? pieces[1]->Group()->GroupId() : -1;
    // The same group keeps its target, even if its pieces have moved or changed since; the choice
    // below runs again only for another id.
    if (iGroupId_ == groupId) {
        return;
    }
    transTarget_.clear();
    iGroupId_ = groupId;
    Engine::Vec2 max{-kIconFar, -kIconFar};
    Engine::Vec2 min{kIconFar, kIconFar};
    for (BlockItem* piece : pieces) {
        transTarget_.push_back(piece->GetTransform());
        const Engine::Vec3 at = piece->GetTransform()->Position();
        max = {std::max(max.x, at.x), std::max(max.y, at.y)};
        min = {std::min(min.x, at.x), std::min(min.y, at.y)};
    }
    // The middle of the bounding box, not the average of the positions. Pieces at x 0, 90 and 200
    // on one line give 100, so the piece at 90 is chosen.
    const Engine::Vec2 centre{(max.x + min.x) / 2.0f, (max.y + min.y) / 2.0f};
    float nearest = kIconFar;
    transTargetMin_ = nullptr;
    for (const Engine::Ref<Engine::Transform>& target : transTarget_) {
        const Engine::Vec3 at = target->Position();
        const float distance = std::hypot(at.x - centre.x, at.y - centre.y);
        // Strictly less, so the earlier piece wins a tie.
        if (distance < nearest) {
            nearest = distance;
            transTargetMin_ = target;
        }
    }
}

void PuzzleTutorialIcon::SetUIBom(BlockItem& piece) {
    transTarget_ = {piece.GetTransform()};
    transTargetMin_ = piece.GetTransform();
}

void PuzzleTutorialIcon::UpdatePos() {
    Engine::Transform* target = transTargetMin_.Get();
    if (transTarget_.empty() || !target) {
        return;
    }
    Engine::Transform* self = GetTransform();
    self->SetPosition(target->Position());
    // Read back after the world position is set, so x and y are already in the parent's space and
    // only the depth is flattened.
    const Engine::Vec3 local = self->LocalPosition();
    self->SetLocalPosition({local.x, local.y, 0.0f});
}

}  // namespace Brevant::Scenes::Puzzle
