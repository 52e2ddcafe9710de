#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzle/skills/PickUpBlockModule.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockItemBaseAttr.h"
#include "puzzle/stage/board/BlockMngBase.h"
#include "puzzle/stage/counters/EraseBombConductor.h"
#include "puzzle/stage/counters/ErasedTypeConductor.h"
#include "puzzle/stage/timers/GameTimer.h"
#include "puzzle/view/ScenePuzzleView.h"

namespace Engine {
class Sprite;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

// The board of one play: every piece on it and their groups, the first fill, the refills and top-ups,
// the reuse queue's seed, and the frame step that merges groups once the pieces have settled. So far
// members are known by id; their scores, faces and the skills' and view's links come with the members
// and the presentation.
class BlockManagerWithTap : public BlockMngBase {
public:
    static constexpr int32_t BlockPrefabIdx = 0;
    static constexpr int32_t BombPrefabIdx = 1;
    static constexpr int32_t MacaronPrefabIdx = 2;
    // Retired at set-up so that the first refills reuse pieces.
    static constexpr int32_t PooledPieces = 20;
    // The pieces settle for this long before groups merge.
    static constexpr float MergeDelay = 2.0f;
    // The physics layers of the pieces and of the tappable link lines, named here when no scene did.
    static constexpr int BlockLayerNumber = 8;
    static constexpr int LineLayerNumber = 9;

    // The piece templates by kind: normal, bomb, macaron.
    std::array<std::shared_ptr<const Engine::Template>, 3> _BlockPrefab;
    Engine::Transform* _targetParent = nullptr;
    std::unique_ptr<BlockItemBaseAttr> blockItemAttr = std::make_unique<BlockItemBaseAttr>();
    BlockItem::TapFunc OnBlockTap;
    std::function<void(Engine::Vec3)> BombCreateEfxFunc;
    // The puzzle view the pieces' voices go to, set in the scene.
    Engine::Ref<ScenePuzzleView> scenePuzzleView;
    // The event's macaron picture; none draws the macaron's template picture.
    std::shared_ptr<Engine::Sprite> MacaronSprite;

    // The team's member ids (leader first) and the play's reserve members beside them.
    void Init(const std::vector<int32_t>& team, std::vector<int32_t> reserve, bool isDecreaseType);
    void Update_(float deltaTime);
    // The end of the play: the hooks, the macaron picture, the erase counters, the pieces' class-wide
    // effect callbacks and the piece attribute are let go.
    void Dispose();

    // A normal piece of the member (with the play's attribute) or a bomb in its place, at a new spawn
    // point; `chainDepth` is the erased count a bomb's kind is drawn for.
    void createNormalBlockOrBomb(int32_t chainDepth);
    BlockItem* CreateBlock(int32_t memberId, Engine::Vec2 pos);
    BlockItem* CreateBomb(Engine::Vec2 pos, int32_t countDelete, bool isBig);
    BlockItem* CreateBomb(Engine::Vec2 pos, BlockItem::E_BombType bombType, bool isBig);
    // A kind 1 to 4 drawn by the bomb chances of the erased count.
    BlockItem::E_BombType GetCreateBombType(int32_t delCount) const;
    // A macaron at the board-local point, big when the macaron manager drew a big one.
    BlockItem* CreateMacaron(Engine::Vec2 pos);
    // Tops the board up to its target count.
    void AddLossBlocks();
    // At the end of a play, while refills are owed: tops up to the target count of idle pieces.
    void fixBlockField();
    // Refills owed: each erased piece adds one and a finished group pays them out.
    int32_t createBlocksCount = 0;

    const std::vector<BlockItem*>& Blocks() const { return blocks_; }
    BlockGroupContainer& BlockGroups() { return groupContainer_; }
    // The skills' pick-up module bound to this board, made by the set-up.
    PickUpBlockModule* PickupModule() const { return pickupModule_.get(); }
    const std::vector<int32_t>& Members() const { return members_; }
    int32_t Leader() const { return members_.empty() ? BlockItem::InvalidMemberId : members_.front(); }
    // Masks of the piece and link-line layers, for the tap's point query.
    uint32_t BlockLayer() const { return blockLayer_; }
    uint32_t LineLayer() const { return lineLayer_; }
    bool IsFever() const { return isFever_; }
    void SetIsFever(bool fever) { isFever_ = fever; }
    const std::vector<int32_t>& GetUsedMemberIdArray() const { return useMenberId_; }
    std::vector<int32_t> GetErasedCountArray() const;
    int32_t GetErasedMemberCount() const;
    const std::map<int32_t, int32_t>& GetErasedCountDictionary() const;
    // `eMax` gives the total.
    int32_t GetEraseBombCount(BlockItem::E_BombType type) const;
    void AddEraseBombCount(BlockItem::E_BombType type, int32_t value) {
        eraseBombConductor_.AddCounter(type, value);
    }

private:
    BlockItem* createBlock(BlockItem::EBlockType type, int32_t memberId, Engine::Vec2 pos);
    void refillOne(int32_t chainDepth);
    void topUp(int64_t present);
    void nameLayers();
    void bindPieceEffects();
    void sortPiecesByMember();

    std::vector<int32_t> members_;
    std::vector<int32_t> enableUseMember_;
    std::vector<int32_t> useMenberId_;
    std::vector<BlockItem*> blocks_;
    BlockGroupContainer groupContainer_;
    std::unique_ptr<PickUpBlockModule> pickupModule_;
    ErasedTypeConductor eraseTypeConductor_;
    EraseBombConductor eraseBombConductor_;
    GameTimer causingTimer_{0.0f};
    uint32_t blockLayer_ = 0;
    uint32_t lineLayer_ = 0;
    float secondAcc_ = 0.0f;
    bool isFever_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
