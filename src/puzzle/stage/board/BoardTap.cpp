/*
 * Turns a screen touch into an action on the board. Tap maps the touch to a world point, gives up
 * if a mask panel covers it, looks for a piece there and falls back to a link line. Both ways end
 * in TapBlock, which decides between a bomb's explosion, an induced explosion and the erase of a
 * group. SetUp has to run before the first tap, because the layer masks are zero until then, and
 * Update drives the timer that paces induced explosions.
 */
#include "puzzle/stage/board/BoardTap.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/WorldLine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"

namespace Brevant::Scenes::Puzzle {

namespace {

constexpr std::string_view kBoardBlockTag = "Block";
constexpr std::string_view kBoardLineTag = "BlockLine";
// Swallows touches over a panel of the HUD; not one of the engine's own tags.
constexpr std::string_view kBoardTapMaskTag = "TapMask";

bool boardShapeTagged(const Engine::PhysicsShape* shape, std::string_view tag) {
    const Engine::SceneObject* object = shape ? shape->GetSceneObject() : nullptr;
    return object && object->Tag() == tag;
}

}  // namespace

void BoardTap::SetUp() {
    causingTimer_.Set(PuzzleOptions::Current().TapIntervalCausing(), true);
    nameLayers();
}

void BoardTap::Update(float deltaTime) {
    if (AppData::IsCausingExplosion()) {
        causingTimer_.Update(deltaTime);
    } else {
        causingTimer_.Set(PuzzleOptions::Current().TapIntervalCausing(), true);
    }
}

void BoardTap::nameLayers() {
    // A name that is already registered keeps its number, which need not be the constant from the
    // header. The masks below are therefore looked up by name.
    if (Engine::Layers::NameToLayer("Block") < 0) {
        Engine::Layers::SetName(BlockLayerNumber, "Block");
    }
    if (Engine::Layers::NameToLayer("Line") < 0) {
        Engine::Layers::SetName(LineLayerNumber, "Line");
    }
    blockLayer_ = Engine::Layers::GetMask({"Block"});
    lineLayer_ = Engine::Layers::GetMask({"Line"});
}

std::optional<Engine::Vec2> BoardTap::boardPoint(Engine::Vec3 screenPos) const {
    const Engine::Vec2 screen{screenPos.x, screenPos.y};
    Engine::LayoutRect* canvas = board_.puzzleCnavasRect;
    Engine::Camera* camera = board_.canvasCamera;
    // A touch outside the canvas rectangle, or one made while the canvas or camera is not set,
    // gives no point, and Tap then returns false.
    if (!canvas || !camera || !canvas->Contains(screen, camera)) {
        return std::nullopt;
    }
    const std::optional<Engine::Vec2> local = canvas->ScreenPointToLocal(screen, camera);
    if (!local) {
        return std::nullopt;
    }
    const Engine::Vec3 world = canvas->GetTransform()->TransformPoint({local->x, local->y, 0.0f});
    return Engine::Vec2{world.x, world.y};
}

bool BoardTap::isTapTarget(const BlockItem& piece) const {
    // A bomb counts on its own, while any other piece needs a group of at least EnableChainNum
    // pieces. With a minimum of 3, a group of two is passed over.
    return piece.IsBomb() || (piece.Group() && static_cast<int32_t>(piece.Group()->Blocks.size()) >=
                                                   PuzzleOptions::Current().EnableChainNum());
}

bool BoardTap::Tap(Engine::Vec3 screenPos, const BlockItem::TapFunc& delegateTabBlock) {
    const std::optional<Engine::Vec2> at = boardPoint(screenPos);
    // This query has no layer mask, so it can meet a panel; the next one sees the piece layer
    // alone.
    if (!at || boardShapeTagged(Engine::PhysicsWorld::OverlapPoint(*at), kBoardTapMaskTag)) {
        return false;
    }
    // The query may fill fewer than five slots, and without the reset the rest would still point
    // at shapes from an earlier tap.
    results_.fill(nullptr);
    Engine::PhysicsWorld::OverlapPoint(*at, results_, blockLayer_);
    BlockItem* target = nullptr;
    for (Engine::PhysicsShape* shape : results_) {
        BlockItem* piece =
            boardShapeTagged(shape, kBoardBlockTag) ? shape->GetComponent<BlockItem>() : nullptr;
        if (!piece) {
            continue;
        }
        if (isTapTarget(*piece)) {
            target = piece;
            break;
        }
        // A piece that cannot be erased by a tap still answers with a scale tween, and the search
        // goes on, as another piece may overlap the same point.
        if (!piece->IsMacaron()) {
            piece->TweenScaleSprite(nullptr);
        }
    }
    // A target that refuses the tap does not end it: the link line under the same point is tried
    // next.
    if (target && TapBlock(*target, delegateTabBlock)) {
        return true;
    }
    return tapLine(*at, delegateTabBlock);
}

// A drawn link takes the tap for the piece nearest to its first point.
bool BoardTap::tapLine(Engine::Vec2 at, const BlockItem::TapFunc& onTap) {
    const Engine::PhysicsShape* shape = Engine::PhysicsWorld::OverlapPoint(at, lineLayer_);
    const Engine::WorldLine* line =
        boardShapeTagged(shape, kBoardLineTag) ? shape->GetComponent<Engine::WorldLine>() : nullptr;
    const std::vector<BlockItem*>& pieces = board_.Blocks();
    if (!line || !line->Enabled() || line->Positions().empty() || pieces.empty()) {
        return false;
    }
    const Engine::Vec3 first = line->Positions().front();
    BlockItem* nearest = nullptr;
    float best = 0.0f;
    for (BlockItem* piece : pieces) {
        const Engine::Vec3 d = piece->Position() - first;
        // Squared distance is enough for comparing, so no root is taken. On a tie the piece listed
        // first stays.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (!nearest || distance < best) {
            nearest = piece;
            best = distance;
        }
    }
    return TapBlock(*nearest, onTap);
}

// While induced explosions are on, a tap on a piece that is not a bomb goes through at most once a
// pacing interval.
bool BoardTap::paceCausingTap(const BlockItem& block) {
    if (!AppData::IsCausingExplosion() || block.IsBomb()) {
        return true;
    }
    if (!causingTimer_.End()) {
        return false;
    }
    // Restarted only when a tap is let through, so refused taps do not push the next allowed one
    // further away.
    causingTimer_.Reset();
    return true;
}

bool BoardTap::TapBlock(BlockItem& block, const BlockItem::TapFunc& onTap) {
    // The pacing check restarts its timer as a side effect, so it stands after IsTachable: an
    // untouchable piece must not use up the interval.
    if (!block.IsTachable() || !paceCausingTap(block) || block.AfterDelete() || block.IsMacaron()) {
        return false;
    }
    if (block.IsBomb()) {
        board_.Bombs().ExplosionBomb(block, false, 0.0f);
        Extensions::ActionExtension::SafeCall(onTap, block);
        return true;
    }
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (block.BlockState() != BlockItem::State::Empty || !group || group->IsDeleting()) {
        return false;
    }
    // One piece with the attribute is enough to send the whole group down the induced explosion
    // path, even when the skill is off. That path returns true without calling onTap.
    const bool attributed = std::any_of(group->Blocks.begin(), group->Blocks.end(),
                                        [](const BlockItem* piece) { return piece->HasCausingExpAttr(); });
    if (AppData::IsCausingExplosion() || attributed) {
        board_.Bombs().causingExplosion(block);
        return true;
    }
    // Checked here again because a tap through a link line arrives without passing isTapTarget.
    if (static_cast<int32_t>(group->Blocks.size()) < PuzzleOptions::Current().EnableChainNum()) {
        return false;
    }
    startGroupErase(block, onTap);
    return true;
}

void BoardTap::startGroupErase(BlockItem& block, const BlockItem::TapFunc& onTap) {
    // The local pointer keeps the group alive through the calls below, whatever they do to the
    // piece's own link to it.
    const std::shared_ptr<BlockGroup> group = block.Group();
    group->LineDisable(&block);
    group->ChangeStateDeleting();
    // The tap's owner scores the whole group now, while every piece of it is still listed.
    Extensions::ActionExtension::SafeCall(onTap, block);
    board_.Ripple().ClearChainList(block);
}

}  // namespace Brevant::Scenes::Puzzle
