#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "puzzle/skills/ISkillExecutor.h"
#include "puzzle/skills/SkillBase.h"
#include "puzzle/skills/pickup/PickUpBlockModule.h"
#include "puzzle/stage/board/BlockGroupContainer.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockItemBaseAttr.h"
#include "puzzle/stage/board/BlockMngBase.h"
#include "puzzle/stage/board/BoardBombs.h"
#include "puzzle/stage/board/BoardEraseRipple.h"
#include "puzzle/stage/board/BoardFan.h"
#include "puzzle/stage/board/BoardTap.h"
#include "puzzle/stage/counters/EraseBombConductor.h"
#include "puzzle/stage/counters/ErasedTypeConductor.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/ScenePuzzleView.h"

namespace Engine {
class Camera;
class LayoutRect;
class Sprite;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::App::ClientData {
class ISkillDataHolder;
}

namespace Brevant::Scenes::Puzzle {

// The board of one play: every piece on it and their groups, the first fill, the refills and top-ups,
// the reuse queue's seed, and the frame step that merges groups once the pieces have settled, with the
// services the skills call. Its hand on the pieces has rooms of its own: the taps (`Taps`), the erase
// ripple (`Ripple`), the bombs (`Bombs`) and the fan (`Fan`). Members are known by id: their scores come
// through the pieces' score source, their pictures from the asset manager.
class BlockManagerWithTap : public BlockMngBase {
public:
    static constexpr int32_t BlockPrefabIdx = 0;
    static constexpr int32_t BombPrefabIdx = 1;
    static constexpr int32_t MacaronPrefabIdx = 2;
    // Retired at set-up so that the first refills reuse pieces.
    static constexpr int32_t PooledPieces = 20;
    // The pieces settle for this long before groups merge.
    static constexpr float MergeDelay = 2.0f;

    // The piece templates by kind: normal, bomb, macaron.
    std::array<std::shared_ptr<const Engine::Template>, 3> _BlockPrefab;
    Engine::Transform* _targetParent = nullptr;
    std::unique_ptr<BlockItemBaseAttr> blockItemAttr = std::make_unique<BlockItemBaseAttr>();
    BlockItem::TapFunc OnBlockTap;
    std::function<void(Engine::Vec3)> BombCreateEfxFunc;
    // The erase effect of one piece: kind, where, and whether a skill erased it.
    std::function<void(EffectManager::E_Effect, Engine::Vec3, bool)> DeleteEfxFunc;
    std::function<void(Engine::Vec3)> CoinEfxFunc;
    // A bomb an induced explosion took in, and the induced explosion's scoring.
    std::function<void(BlockItem::E_BombType)> exBombEfxFunc;
    std::function<void()> AtCausingScoreCalcFunc;
    // The play's in-stage mission events, which the bombs an induced explosion takes in count for.
    SkillBase::MissionExc MissionExcFunc;
    // Whether the piece was the leader's, where, and the erase's size.
    std::function<void(bool, Engine::Vec3, int32_t)> LightSphereEfxFunc;
    std::function<void(EffectManager::E_SkillEmphasisEffect, Engine::Vec3, Engine::Transform*)>
        SkillEmphasisEfxFunc;
    // The screen rectangle the board is seen through, and the camera that shows it; without both no
    // touch reaches the board.
    Engine::LayoutRect* puzzleCnavasRect = nullptr;
    Engine::Camera* canvasCamera = nullptr;
    // The stage of the play; two stages have an erase sound of their own.
    int32_t StageMstId = 0;
    // Whether refills may make pieces; the tutorial holds them back at first.
    bool IsBlockAddEnable = true;
    // The puzzle view the pieces' voices go to, set in the scene.
    Engine::Ref<ScenePuzzleView> scenePuzzleView;
    // The event's macaron picture; none draws the macaron's template picture.
    std::shared_ptr<Engine::Sprite> MacaronSprite;

    // The team's member ids (leader first) and the play's reserve members beside them; the leader's active
    // skill chooses the marks the play's pieces may wear. A macaron event's id other than 0 asks for its
    // piece picture, that of the next id in the macaron bonus stage.
    void Init(const std::vector<int32_t>& team, std::vector<int32_t> reserve, bool isDecreaseType,
              const App::ClientData::ISkillDataHolder* leaderSkill = nullptr, int32_t eventId = 0);
    // The marks a leader's active skill puts on pieces, as flags of the mark pool.
    static int32_t LeaderSkillMarks(const App::ClientData::ISkillDataHolder* leaderSkill);
    // The tutorial play's set-up: its three members and four more in use, no first fill, no pick-up
    // module, and groups that merge from the first frame.
    void tutorialInit(const std::vector<int32_t>& team, const std::vector<int32_t>& more);
    // Every piece leaves the board: its group and links go and it is retired.
    void clearItems();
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

    BoardTap& Taps() { return tap_; }
    BoardEraseRipple& Ripple() { return ripple_; }
    BoardBombs& Bombs() { return bombs_; }
    BoardFan& Fan() { return fan_; }

    // The erase effect for an erased count, by the chain levels of the balance table.
    EffectManager::E_Effect GetDelEffect(int32_t iDelCount) const;
    void HighLightChainBlocks();
    void AllBlockHighLightOff();

    // Runs the active skill of the definition; without an executor for its kind, the end action runs at
    // once so that the play's clock and skill button come back.
    void OnSkillButton(const App::ClientData::ISkillDataHolder* skillParam,
                       SkillBase::ScoreCalc scoreCalcFunc, SkillBase::MissionExc MissionExcFunc,
                       std::function<void()> afterFunc);
    // Forgets the running skill; the play's end-of-skill hook calls it.
    void ResetSkillExecutor() { skillExec_ = nullptr; }
    ISkillExecutor* SkillExecutor() const { return skillExec_; }
    // Stops the running skill where it stands, or with `isResume` goes on with it; nothing without one.
    void Pause(bool isResume);
    // Erases every piece of the members at once, without ripple, sound or bomb, then refills one piece
    // each. For the last bonus the pieces first light up for a second; in the skills' auto-erase mode
    // only idle pieces old enough go and there is no wait. `scoreCalcFunc` scores the appointments.
    void DissapearAllTargetBlock(const std::vector<int32_t>& leaderId, std::function<void()> scoreCalcFunc);

    // Appoints a piece for this frame's erase; a piece already appointed counts once.
    void DeleteAppointRegister(BlockItem& item);
    // The effects of one piece a skill erased.
    void DeleteParamRegister(const BlockItem::stDelParms& param);
    void DeleteEfxFuncEx(EffectManager::E_Effect effect, Engine::Vec3 pos, bool isSkill);
    void EmitSkillEmphasisEffect(EffectManager::E_SkillEmphasisEffect effect, Engine::Vec3 pos,
                                 Engine::Transform* parent);
    std::vector<BlockItem*>& GetDeleteList() { return delAppointList_; }
    void SetEnablePhysics(bool enable);
    // Re-links the listed groups; none re-runs the whole merge pass.
    void GroupGroup(const std::vector<int32_t>& gids);
    void Regrouping(const std::vector<int32_t>& groupIds);
    // The member in use with that id.
    std::optional<int32_t> FindMember(int32_t memberMstId) const;
    static bool isIdSame(int32_t memberId, const std::vector<int32_t>& targetIdList);
    static bool isCheckInvalidId(int32_t retMemberId, const std::vector<int32_t>* invalidIdList);
    // Whether the list holds the piece, by its id.
    static bool ListHolds(const std::vector<BlockItem*>& list, const BlockItem& piece);

    const std::vector<BlockItem*>& Blocks() const { return blocks_; }
    // Takes the piece out of `Blocks`; its group and its life are the caller's.
    void removeFromBoard(BlockItem& piece);
    BlockGroupContainer& BlockGroups() { return groupContainer_; }
    // The skills' pick-up module bound to this board, made by the set-up.
    PickUpBlockModule* PickupModule() const { return pickupModule_.get(); }
    const std::vector<int32_t>& Members() const { return members_; }
    int32_t Leader() const { return members_.empty() ? BlockItem::InvalidMemberId : members_.front(); }
    bool IsFever() const { return isFever_; }
    void SetIsFever(bool fever) { isFever_ = fever; }
    const std::vector<int32_t>& GetUsedMemberIdArray() const { return useMenberId_; }
    std::vector<int32_t> GetErasedCountArray() const;
    int32_t GetErasedMemberCount() const;
    const std::map<int32_t, int32_t>& GetErasedCountDictionary() const;
    // One more piece of the member erased.
    void CountErased(int32_t memberId);
    // `eMax` gives the total.
    int32_t GetEraseBombCount(BlockItem::E_BombType type) const;
    void AddEraseBombCount(BlockItem::E_BombType type, int32_t value) {
        eraseBombConductor_.AddCounter(type, value);
    }

private:
    BlockItem* createBlock(BlockItem::EBlockType type, int32_t memberId, Engine::Vec2 pos);
    void refillOne(int32_t chainDepth);
    void topUp(int64_t present);
    void loadMacaronSprite(int32_t eventId);
    void bindPieceEffects();
    void commonSetUp();
    void sortPiecesByMember();
    void UpdateGroup();
    void executeSkill(const App::ClientData::ISkillDataHolder* skillParam, SkillBase::ScoreCalc scoreCalcFunc,
                      SkillBase::MissionExc MissionExcFunc, std::function<void()> afterFunc);
    Engine::Routine dessapearTargetBlocks(std::vector<int32_t> leaderIdList,
                                          std::function<void()> scoreCalcFunc);
    std::vector<BlockItem*> autoEraseTargets(const std::vector<int32_t>& leaderIdList) const;
    void eraseTargets(const std::vector<BlockItem*>& targets);

    std::vector<int32_t> members_;
    std::vector<int32_t> enableUseMember_;
    std::vector<int32_t> useMenberId_;
    std::vector<BlockItem*> blocks_;
    BlockGroupContainer groupContainer_;
    std::unique_ptr<PickUpBlockModule> pickupModule_;
    std::vector<BlockItem*> delAppointList_;
    // The running skill's executor, a component of the skill builder's object.
    ISkillExecutor* skillExec_ = nullptr;
    BoardTap tap_{*this};
    BoardEraseRipple ripple_{*this};
    BoardBombs bombs_{*this};
    BoardFan fan_{*this};
    ErasedTypeConductor eraseTypeConductor_;
    EraseBombConductor eraseBombConductor_;
    float secondAcc_ = 0.0f;
    bool isFever_ = false;
};

}  // namespace Brevant::Scenes::Puzzle
