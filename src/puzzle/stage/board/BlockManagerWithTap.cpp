#include "puzzle/stage/board/BlockManagerWithTap.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockOutlineShader.h"
#include "puzzle/stage/board/MemberDraw.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/counters/FeverConductor.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/ExtraEffectManager.h"

namespace Brevant::Scenes::Puzzle {

namespace {

bool holds(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void openPlayGates() {
    SkillConductor::SetIsEnableAddGuage(true);
    SkillConductor::SetIsSkillBtnUseEnable(true);
    FeverConductor::SetIsEnableAddGuage(true);
    ComboConductor::SetIsEnableAddCounter(true);
}

}  // namespace

void BlockManagerWithTap::Init(const std::vector<int32_t>& team, std::vector<int32_t> reserve,
                               bool isDecreaseType) {
    const PuzzleOptions& options = PuzzleOptions::Current();
    causingTimer_.Set(options.TapIntervalCausing(), true);
    openPlayGates();
    nameLayers();
    BlockOutlineShader::Register();
    SkillPatternBuilder::Instance().blockMng = this;
    pickupModule_ = std::make_unique<PickUpBlockModule>(this);
    bindPieceEffects();
    members_ = team;
    for (const int32_t id : team) {
        enableUseMember_.push_back(id);
        useMenberId_.push_back(id);
    }
    if (isDecreaseType && !reserve.empty()) {
        reserve.pop_back();
    }
    for (const int32_t id : reserve) {
        if (!holds(useMenberId_, id)) {
            useMenberId_.push_back(id);
        }
        if (!holds(enableUseMember_, id)) {
            enableUseMember_.push_back(id);
        }
    }
    // The faces' generator starts from the play's seed as it stands, without a draw of its own, so that
    // one seed gives the same faces and the same fill.
    BlockFace::SeedFaceChanges(XORShiftRandom::seed());
    for (int32_t i = 0; i < options.CreateBlockNum(); ++i) {
        const std::optional<int32_t> member = MemberDraw::GetRandomEnableMember(enableUseMember_, Leader());
        const Engine::Vec2 at = GetCreatePosition();
        if (BlockItem* piece = createBlock(BlockItem::EBlockType::eNormal, member.value_or(Leader()), at)) {
            blocks_.push_back(piece);
        }
    }
    for (int32_t i = 0; i < PooledPieces; ++i) {
        if (BlockItem* pooled = createBlock(BlockItem::EBlockType::eNormal, Leader(), {0.0f, 0.0f})) {
            pooled->Damage(true);
        }
    }
    eraseTypeConductor_.Init(enableUseMember_);
    eraseBombConductor_.Init();
    for (BlockItem* piece : blocks_) {
        if (!piece->Group()) {
            groupContainer_.AddNewGroup(piece);
        }
    }
}

namespace {

BlockItem::MarkEffectFunc markOf(ExtraEffectManager::EEffectType type) {
    return [type](Engine::Transform* piece, bool on) {
        ExtraEffectManager& marks = ExtraEffectManager::Instance();
        on ? marks.Play(piece, type) : marks.Stop(piece, type);
    };
}

}  // namespace

// The pieces' flares and marks play on the effect pools that follow them.
void BlockManagerWithTap::bindPieceEffects() {
    BlockItem::OnPlayChainEffect() = [](Engine::Transform* piece, int32_t level) {
        ChainEffectManager::Instance().Play(piece, level);
    };
    BlockItem::OnPlayInducedEffect() = markOf(ExtraEffectManager::EEffectType::Induced);
    BlockItem::OnPlayHighScoreEffect() = markOf(ExtraEffectManager::EEffectType::HighPoint);
    BlockItem::OnPlayDiffConnectedEffect() = markOf(ExtraEffectManager::EEffectType::DiffConnexted);
}

void BlockManagerWithTap::Dispose() {
    OnBlockTap = nullptr;
    BombCreateEfxFunc = nullptr;
    MacaronSprite.reset();
    eraseTypeConductor_.Dispose();
    eraseBombConductor_.Dispose();
    BlockItem::OnPlayChainEffect() = nullptr;
    BlockItem::OnPlayInducedEffect() = nullptr;
    BlockItem::OnPlayHighScoreEffect() = nullptr;
    BlockItem::OnPlayDiffConnectedEffect() = nullptr;
    blockItemAttr.reset();
}

void BlockManagerWithTap::nameLayers() {
    if (Engine::Layers::NameToLayer("Block") < 0) {
        Engine::Layers::SetName(BlockLayerNumber, "Block");
    }
    if (Engine::Layers::NameToLayer("Line") < 0) {
        Engine::Layers::SetName(LineLayerNumber, "Line");
    }
    blockLayer_ = Engine::Layers::GetMask({"Block"});
    lineLayer_ = Engine::Layers::GetMask({"Line"});
}

BlockItem* BlockManagerWithTap::createBlock(BlockItem::EBlockType type, int32_t memberId, Engine::Vec2 pos) {
    const auto& tmpl = _BlockPrefab[static_cast<size_t>(type)];
    if (!tmpl) {
        Debug::LogError("the board has no piece template for kind " +
                        std::to_string(static_cast<int32_t>(type)));
        return nullptr;
    }
    BlockItem* piece =
        BlockItem::Create(memberId, *tmpl, _targetParent, pos, type == BlockItem::EBlockType::eNormal,
                          OnBlockTap, [view = scenePuzzleView](auto&&... voice) {
                              if (ScenePuzzleView* shown = view.Get()) {
                                  shown->PlayVoiceAndAnimation(voice...);
                              }
                          });
    if (piece) {
        piece->SetBlockType(type);
        piece->puzzleParam = puzzleParams;
    }
    return piece;
}

BlockItem* BlockManagerWithTap::CreateBlock(int32_t memberId, Engine::Vec2 pos) {
    BlockItem* piece = createBlock(BlockItem::EBlockType::eNormal, memberId, pos);
    if (!piece) {
        return nullptr;
    }
    // A disposed board has no attribute left: its late pieces carry none.
    if (blockItemAttr) {
        blockItemAttr->AddAttr(BlockItem::EBlockType::eNormal, *piece);
    }
    blocks_.push_back(piece);
    groupContainer_.AddNewGroup(piece);
    return piece;
}

void BlockManagerWithTap::createNormalBlockOrBomb(int32_t chainDepth) {
    refillOne(chainDepth);
}

void BlockManagerWithTap::refillOne(int32_t chainDepth) {
    if (const std::optional<int32_t> member = MemberDraw::GetRandomEnableMember(enableUseMember_, Leader())) {
        CreateBlock(*member, GetCreatePosition());
        return;
    }
    const BlockItem::E_BombType charged = AppData::ChargeBombType();
    if (charged == BlockItem::E_BombType::eMax) {
        CreateBomb(GetCreatePosition(), chainDepth, false);
    } else if (charged == BlockItem::E_BombType::eNon) {
        const auto kind = static_cast<BlockItem::E_BombType>(XORShiftRandom::GetRandom(1, 5));
        CreateBomb(GetCreatePosition(), kind, false);
    } else {
        CreateBomb(GetCreatePosition(), charged, false);
    }
}

BlockItem* BlockManagerWithTap::CreateBomb(Engine::Vec2 pos, int32_t countDelete, bool isBig) {
    return CreateBomb(pos, GetCreateBombType(countDelete), isBig);
}

BlockItem* BlockManagerWithTap::CreateBomb(Engine::Vec2 pos, BlockItem::E_BombType bombType, bool isBig) {
    BlockItem* bomb = createBlock(BlockItem::EBlockType::eBomb, BlockItem::InvalidMemberId, pos);
    if (!bomb) {
        return nullptr;
    }
    bomb->SetBomb(bombType, false);
    bomb->ToBig(isBig);
    if (AppData::AfterDelete()) {
        if (Engine::PhysicsBody* body = bomb->Body()) {
            body->SetType(Engine::BodyType::Static);
        }
    }
    blocks_.push_back(bomb);
    Extensions::ActionExtension::SafeCall(BombCreateEfxFunc, bomb->LocalPosition());
    return bomb;
}

BlockItem::E_BombType BlockManagerWithTap::GetCreateBombType(int32_t delCount) const {
    int32_t roll = XORShiftRandom::GetRandom(1, 101);
    const int32_t rows = BombRateArraySize();
    const int32_t row = std::min(delCount - PuzzleOptions::Current().EnableBombCreateNum(), rows - 1);
    for (int32_t kind = 1; kind <= 4; ++kind) {
        roll -= GetBombCreateRate(row, kind - 1);
        if (roll <= 0) {
            return static_cast<BlockItem::E_BombType>(kind);
        }
    }
    return BlockItem::E_BombType::eNormal;
}

BlockItem* BlockManagerWithTap::CreateMacaron(Engine::Vec2 pos) {
    BlockItem* macaron = createBlock(BlockItem::EBlockType::eMacaron, BlockItem::InvalidMemberId, pos);
    if (!macaron) {
        return nullptr;
    }
    MacaronManager* macarons = MacaronManager::Instance();
    macaron->SetMacaron(MacaronSprite, macarons && macarons->IsBigMacaron());
    StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeMacaronAppear);
    if (AppData::AfterDelete()) {
        if (Engine::PhysicsBody* body = macaron->Body()) {
            body->SetType(Engine::BodyType::Static);
        }
    }
    blocks_.push_back(macaron);
    if (macarons) {
        macarons->NoticeMacaronSpawn();
    }
    return macaron;
}

void BlockManagerWithTap::topUp(int64_t present) {
    for (int64_t missing = PuzzleOptions::Current().CreateBlockNum() - present; missing > 0; --missing) {
        refillOne(0);
    }
}

void BlockManagerWithTap::AddLossBlocks() {
    topUp(std::count_if(blocks_.begin(), blocks_.end(), [](const BlockItem* piece) {
        return piece->Group() || piece->IsBomb() || piece->IsMacaron();
    }));
}

void BlockManagerWithTap::fixBlockField() {
    if (createBlocksCount < 1) {
        return;
    }
    topUp(std::count_if(blocks_.begin(), blocks_.end(), [](const BlockItem* piece) {
        return piece->BlockState() == BlockItem::State::Empty;
    }));
}

void BlockManagerWithTap::Update_(float deltaTime) {
    BlockItem::Update();
    const size_t count = blocks_.size();
    for (size_t i = 0; i < count; ++i) {
        blocks_[i]->ClearBrightened();
    }
    for (size_t i = 0; i < count; ++i) {
        blocks_[i]->OnUpdate(deltaTime);
    }
    if (AppData::IsCausingExplosion()) {
        causingTimer_.Update();
    } else {
        causingTimer_.Set(PuzzleOptions::Current().TapIntervalCausing(), true);
    }
    if (secondAcc_ <= MergeDelay) {
        secondAcc_ += deltaTime;
    } else {
        for (int32_t index = 0; index < groupContainer_.Count();) {
            if (!groupContainer_.Connection(groupContainer_.Item(index))) {
                ++index;
            }
        }
        sortPiecesByMember();
    }
    ChainEffectManager::Instance().UpdatePosition();
    ExtraEffectManager::Instance().UpdatePosition();
}

// Each member's pieces draw as one layer, in the order of the members in use; pieces of no member in
// use (bombs, macarons) keep their order.
void BlockManagerWithTap::sortPiecesByMember() {
    for (BlockItem* piece : blocks_) {
        const auto found = std::find(enableUseMember_.begin(), enableUseMember_.end(), piece->MemberID());
        if (found != enableUseMember_.end()) {
            piece->SetSortingGroupOrder(static_cast<int32_t>(found - enableUseMember_.begin()));
        }
    }
}

std::vector<int32_t> BlockManagerWithTap::GetErasedCountArray() const {
    std::vector<int32_t> counts;
    for (const int32_t id : enableUseMember_) {
        counts.push_back(eraseTypeConductor_.GetCounterValue(id));
    }
    return counts;
}

int32_t BlockManagerWithTap::GetErasedMemberCount() const {
    int32_t total = 0;
    for (const int32_t count : GetErasedCountArray()) {
        total += count;
    }
    return total;
}

const std::map<int32_t, int32_t>& BlockManagerWithTap::GetErasedCountDictionary() const {
    return eraseTypeConductor_.ErasedDictionary();
}

int32_t BlockManagerWithTap::GetEraseBombCount(BlockItem::E_BombType type) const {
    return type == BlockItem::E_BombType::eMax ? eraseBombConductor_.GetCounterValueTotal()
                                               : eraseBombConductor_.GetCounterValue(type);
}

}  // namespace Brevant::Scenes::Puzzle
