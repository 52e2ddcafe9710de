#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/records/EnumNames.h"

namespace Engine {
class DistanceJoint;
class PhysicsBody;
}  // namespace Engine

namespace Brevant::Puzzle {

class BlockGroup;

// One piece on the board. So far what linking needs of it: its kind and member, its group, its cached
// position, the two link tests and the rope joints that hold it to its linked neighbours; its faces,
// flashes, scoring values and erasing come with the board.
class BlockItem : public Engine::Component {
public:
    enum class EBlockType : int32_t { eNormal = 0, eBomb = 1, eMacaron = 2, eMax = 3 };
    enum class E_BombType : int32_t { eNon = 0, eNormal = 1, eCoin = 2, eTime = 3, eScore = 4, eMax = 5 };
    enum class State : int32_t { Empty = 0, Reserved = 1, Delete = 2 };
    // Which overlay a treasure piece shows.
    enum class TresureBoxType : int32_t { EventTower = 0, Mission = 1 };

    // The member id of a piece made without a member.
    static constexpr int32_t InvalidMemberId = -1;

    EBlockType BlockType() const { return blockType_; }
    void SetBlockType(EBlockType type) { blockType_ = type; }
    bool IsBomb() const { return blockType_ == EBlockType::eBomb; }
    bool IsMacaron() const { return blockType_ == EBlockType::eMacaron; }
    bool IsNormal() const { return blockType_ == EBlockType::eNormal; }
    bool IsBig() const { return isBig_; }
    void ToBig(bool isBig) { isBig_ = isBig; }
    int32_t MemberID() const { return memberId_; }
    void SetMemberID(int32_t memberId) { memberId_ = memberId; }
    bool AllowDiffTypeConnect() const { return allowDiffTypeConnect_; }
    void SetAllowDiffTypeConnect(bool allow) { allowDiffTypeConnect_ = allow; }
    State BlockState() const { return blockState_; }
    void SetBlockState(State state) { blockState_ = state; }
    bool IsProcessing() const { return blockState_ != State::Empty; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    bool IsTreasureBoxKibbo() const { return isTreasureBoxKibbo_; }
    void SetIsTreasureBoxKibbo(bool treasure) { isTreasureBoxKibbo_ = treasure; }
    int32_t TreasureId() const { return treasureId_; }
    void SetTreasureId(int32_t id) { treasureId_ = id; }
    bool IsTresureBoxShown() const { return tresureBoxShown_; }
    void SetActivetresureBox(bool shown) { tresureBoxShown_ = shown; }
    TresureBoxType TresureBoxSprite() const { return tresureBoxSprite_; }
    void SetUITresureBoxSprite(TresureBoxType type) { tresureBoxSprite_ = type; }

    const std::shared_ptr<BlockGroup>& Group() const { return group_; }
    void SetGroup(std::shared_ptr<BlockGroup> group);
    // The piece stands alone: no group, or a group of one.
    bool HasMultiGroups() const;

    // Moves the piece to board-local (x, y, 0) and caches both positions.
    void SetPos(float x, float y);
    // Caches the positions the piece has reached, as each board frame does.
    void CachePositions();
    Engine::Vec3 LocalPosition() const { return localPos_; }
    Engine::Vec3 Position() const { return pos_; }

    // Squared distance to the other piece, board-local, x and y only: what every distance rule compares.
    float PlanarDistanceSquared(const BlockItem& other) const;
    // Whether the other piece is within link distance.
    bool IsConnectableRange(const BlockItem& other) const;
    // Pieces of one member link when both or neither may link across members; of two members only when
    // both may.
    bool IsConnectableType(const BlockItem& other) const;

    Engine::PhysicsBody* Body() const;
    // A rope toward the target's body, on a switched-off joint of this piece when there is one.
    void Connect(BlockItem& target);
    // Without a target every joint of this piece is switched off. With one, the first joint toward it
    // is; when there is none and `recursive`, the target's joint toward this piece is.
    void Disconnect(BlockItem* target, bool recursive);
    const std::vector<Engine::DistanceJoint*>& DistanceJoints() const { return distanceJoints_; }

private:
    Engine::DistanceJoint* switchedOffJoint() const;

    EBlockType blockType_ = EBlockType::eNormal;
    std::shared_ptr<BlockGroup> group_;
    State blockState_ = State::Empty;
    int32_t memberId_ = -1;
    Engine::Vec3 pos_;
    Engine::Vec3 localPos_;
    float alpha_ = 1.0f;
    bool isBig_ = false;
    bool allowDiffTypeConnect_ = false;
    bool isTreasureBoxKibbo_ = false;
    int32_t treasureId_ = -1;
    bool tresureBoxShown_ = false;
    TresureBoxType tresureBoxSprite_ = TresureBoxType::EventTower;
    std::vector<Engine::DistanceJoint*> distanceJoints_;
};

}  // namespace Brevant::Puzzle

SOLVANE_ENUM_NAMES(Brevant::Puzzle::BlockItem::E_BombType, eNon, eNormal, eCoin, eTime, eScore, eMax);
