#include "puzzle/stage/board/BlockManagerWithTap.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/WorldLine.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/Layers.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "player/DataManager.h"
#include "player/skills/ISkillDataHolder.h"
#include "puzzle/skills/CardSkillManager.h"
#include "puzzle/stage/missions/MissionMng.h"
#include "puzzle/skills/SkillPatternBuilder.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockMemberPictures.h"
#include "puzzle/stage/board/BlockOutlineShader.h"
#include "puzzle/stage/board/MemberDraw.h"
#include "puzzle/stage/counters/ComboConductor.h"
#include "puzzle/stage/counters/FeverConductor.h"
#include "puzzle/stage/counters/SkillConductor.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/PuzzleDefine.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"
#include "puzzle/view/ChainEffectManager.h"
#include "puzzle/view/ExtraEffectManager.h"

namespace Brevant::Scenes::Puzzle {

namespace {

bool holds(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Every tutorial member, those of the tutorial's later boards too.
std::vector<int32_t> tutorialPictureMembers() {
    std::vector<int32_t> ids;
    for (int32_t id = PuzzleDefine::TutorialMemberIdSorvi; id <= PuzzleDefine::TutorialMemberIdEssany; ++id) {
        ids.push_back(id);
    }
    return ids;
}

void openPlayGates() {
    SkillConductor::SetIsEnableAddGuage(true);
    SkillConductor::SetIsSkillBtnUseEnable(true);
    FeverConductor::SetIsEnableAddGuage(true);
    ComboConductor::SetIsEnableAddCounter(true);
}

}  // namespace

void BlockManagerWithTap::Init(const std::vector<int32_t>& team, std::vector<int32_t> reserve,
                               bool isDecreaseType, const App::ClientData::ISkillDataHolder* leaderSkill,
                               int32_t eventId) {
    const PuzzleOptions& options = PuzzleOptions::Current();
    openPlayGates();
    pickupModule_ = std::make_unique<PickUpBlockModule>(this);
    commonSetUp();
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
    if (!AppData::IsSkillViewerMode()) {
        BlockMemberPictures::Preload(enableUseMember_);
    }
    if (eventId != 0) {
        loadMacaronSprite(eventId);
    }
    // The faces' generator starts from the play's seed as it stands, without a draw of its own, so that
    // one seed gives the same faces and the same fill.
    BlockFace::SeedFaceChanges(XORShiftRandom::seed());
    fanRandom_.Seed(XORShiftRandom::seed());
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
    ExtraEffectManager::Instance().SetEffectType(LeaderSkillMarks(leaderSkill));
}

int32_t BlockManagerWithTap::LeaderSkillMarks(const App::ClientData::ISkillDataHolder* leaderSkill) {
    using Kind = SkillDefine::ESkillType;
    using Mark = ExtraEffectManager::EEffectType;
    if (!leaderSkill) {
        return static_cast<int32_t>(Mark::None);
    }
    const Kind kind = leaderSkill->SkillType();
    if (kind == Kind::eForceGrouping) {
        return static_cast<int32_t>(Mark::DiffConnexted);
    }
    const std::optional<EffectData>& definition = leaderSkill->SkillConfig();
    if (!definition || (kind != Kind::eTypeChange && kind != Kind::eChangeToMostType &&
                        kind != Kind::eChangeMostTypeTarget)) {
        return static_cast<int32_t>(Mark::None);
    }
    return (definition->toHighScore ? static_cast<int32_t>(Mark::HighPoint) : 0) |
           (definition->toCausingAttr ? static_cast<int32_t>(Mark::Induced) : 0);
}

void BlockManagerWithTap::commonSetUp() {
    causingTimer_.Set(PuzzleOptions::Current().TapIntervalCausing(), true);
    nameLayers();
    BlockOutlineShader::Register();
    SkillPatternBuilder::Instance().blockMng = this;
    deleteModule_ = std::make_unique<DeleteBlockModule>(this);
    editModule_ = std::make_unique<EditBlockModule>(this);
    bindPieceEffects();
}

void BlockManagerWithTap::loadMacaronSprite(int32_t eventId) {
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets) {
        return;
    }
    const bool bonusStage =
        Core::Manager::DataManager::Instance().GameMode == Define::GameDefine::GameMode::MacaronBonusStage;
    const int32_t pictureId = eventId + (bonusStage ? Define::GameDefine::MacaronBonusStageSub() : 0);
    assets->PuzzleEvent()->LoadSprite(pictureId, [board = Engine::Ref<BlockManagerWithTap>(this)](
                                                     const std::shared_ptr<Engine::Sprite>& sprite) {
        if (BlockManagerWithTap* alive = board.Get()) {
            alive->MacaronSprite = sprite;
        }
    });
}

void BlockManagerWithTap::tutorialInit(const std::vector<int32_t>& team, const std::vector<int32_t>& more) {
    secondAcc_ = MergeDelay;
    members_ = team;
    enableUseMember_ = team;
    enableUseMember_.insert(enableUseMember_.end(), more.begin(), more.end());
    useMenberId_ = enableUseMember_;
    BlockMemberPictures::Preload(tutorialPictureMembers());
    eraseTypeConductor_.Init(enableUseMember_);
    eraseBombConductor_.Init();
    commonSetUp();
    BlockFace::SeedFaceChanges(XORShiftRandom::seed());
    fanRandom_.Seed(XORShiftRandom::seed());
}

void BlockManagerWithTap::clearItems() {
    const std::vector<BlockItem*> pieces = blocks_;
    blocks_.clear();
    for (BlockItem* piece : pieces) {
        groupContainer_.RemoveItem(piece);
        piece->Disconnect(nullptr, false);
        piece->Damage(true);
    }
    groupContainer_.Clear();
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
    skillExec_ = nullptr;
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
    delAppointList_.clear();
    BlockItem::Update();
    const size_t count = blocks_.size();
    for (size_t i = 0; i < count; ++i) {
        blocks_[i]->ClearBrightened();
    }
    for (size_t i = 0; i < count; ++i) {
        blocks_[i]->OnUpdate(deltaTime);
    }
    if (AppData::IsCausingExplosion()) {
        causingTimer_.Update(deltaTime);
    } else {
        causingTimer_.Set(PuzzleOptions::Current().TapIntervalCausing(), true);
    }
    if (secondAcc_ <= MergeDelay) {
        secondAcc_ += deltaTime;
    } else {
        UpdateGroup();
        sortPiecesByMember();
    }
    ChainEffectManager::Instance().UpdatePosition(deltaTime);
    ExtraEffectManager::Instance().UpdatePosition();
}

void BlockManagerWithTap::UpdateGroup() {
    for (int32_t index = 0; index < groupContainer_.Count();) {
        if (!groupContainer_.Connection(groupContainer_.Item(index))) {
            ++index;
        }
    }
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

namespace {

constexpr std::string_view kBoardBlockTag = "Block";
constexpr std::string_view kBoardLineTag = "BlockLine";
// Swallows touches over a panel of the HUD; not one of the engine's own tags.
constexpr std::string_view kBoardTapMaskTag = "TapMask";
// Two stages play an erase sound of their own.
constexpr int32_t kBoardOwnSoundStages[] = {10008001, 20007001};
constexpr int32_t kBoardLoudestChainSound = 6;

bool boardShapeTagged(const Engine::PhysicsShape* shape, std::string_view tag) {
    const Engine::SceneObject* object = shape ? shape->GetSceneObject() : nullptr;
    return object && object->Tag() == tag;
}

Define::SoundDefine::MainPuzzle boardEraseSound(int32_t stageMstId, bool isFever, int32_t chainDepth) {
    using Preset = Define::SoundDefine::MainPuzzle;
    if (std::find(std::begin(kBoardOwnSoundStages), std::end(kBoardOwnSoundStages), stageMstId) !=
        std::end(kBoardOwnSoundStages)) {
        return Preset::SeComaClearSif00;
    }
    if (isFever) {
        return Preset::SeComaClearShowtime;
    }
    return static_cast<Preset>(std::clamp(chainDepth, 1, kBoardLoudestChainSound));
}

bool boardListHolds(const std::vector<BlockItem*>& list, const BlockItem& piece) {
    return std::any_of(list.begin(), list.end(), [&](const BlockItem* p) { return p->ID() == piece.ID(); });
}

}  // namespace

std::optional<Engine::Vec2> BlockManagerWithTap::boardPoint(Engine::Vec3 screenPos) const {
    const Engine::Vec2 screen{screenPos.x, screenPos.y};
    if (!puzzleCnavasRect || !canvasCamera || !puzzleCnavasRect->Contains(screen, canvasCamera)) {
        return std::nullopt;
    }
    const std::optional<Engine::Vec2> local = puzzleCnavasRect->ScreenPointToLocal(screen, canvasCamera);
    if (!local) {
        return std::nullopt;
    }
    const Engine::Vec3 world = puzzleCnavasRect->GetTransform()->TransformPoint({local->x, local->y, 0.0f});
    return Engine::Vec2{world.x, world.y};
}

bool BlockManagerWithTap::isTapTarget(const BlockItem& piece) const {
    return piece.IsBomb() || (piece.Group() && static_cast<int32_t>(piece.Group()->Blocks.size()) >=
                                                   PuzzleOptions::Current().EnableChainNum());
}

bool BlockManagerWithTap::Tap(Engine::Vec3 screenPos, const BlockItem::TapFunc& delegateTabBlock) {
    const std::optional<Engine::Vec2> at = boardPoint(screenPos);
    if (!at || boardShapeTagged(Engine::PhysicsWorld::OverlapPoint(*at), kBoardTapMaskTag)) {
        return false;
    }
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
        if (!piece->IsMacaron()) {
            piece->TweenScaleSprite(nullptr);
        }
    }
    if (target && TapBlock(*target, delegateTabBlock)) {
        return true;
    }
    return tapLine(*at, delegateTabBlock);
}

// A drawn link takes the tap for the piece nearest to its first point.
bool BlockManagerWithTap::tapLine(Engine::Vec2 at, const BlockItem::TapFunc& onTap) {
    const Engine::PhysicsShape* shape = Engine::PhysicsWorld::OverlapPoint(at, lineLayer_);
    const Engine::WorldLine* line =
        boardShapeTagged(shape, kBoardLineTag) ? shape->GetComponent<Engine::WorldLine>() : nullptr;
    if (!line || !line->Enabled() || line->Positions().empty() || blocks_.empty()) {
        return false;
    }
    const Engine::Vec3 first = line->Positions().front();
    BlockItem* nearest = nullptr;
    float best = 0.0f;
    for (BlockItem* piece : blocks_) {
        const Engine::Vec3 d = piece->Position() - first;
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
bool BlockManagerWithTap::paceCausingTap(const BlockItem& block) {
    if (!AppData::IsCausingExplosion() || block.IsBomb()) {
        return true;
    }
    if (!causingTimer_.End()) {
        return false;
    }
    causingTimer_.Reset();
    return true;
}

bool BlockManagerWithTap::TapBlock(BlockItem& block, const BlockItem::TapFunc& onTap) {
    if (!block.IsTachable() || !paceCausingTap(block) || block.AfterDelete() || block.IsMacaron()) {
        return false;
    }
    if (block.IsBomb()) {
        ExplosionBomb(block, false, 0.0f);
        Extensions::ActionExtension::SafeCall(onTap, block);
        return true;
    }
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (block.BlockState() != BlockItem::State::Empty || !group || group->IsDeleting()) {
        return false;
    }
    const bool attributed = std::any_of(group->Blocks.begin(), group->Blocks.end(),
                                        [](const BlockItem* piece) { return piece->HasCausingExpAttr(); });
    if (AppData::IsCausingExplosion() || attributed) {
        causingExplosion(block);
        return true;
    }
    if (static_cast<int32_t>(group->Blocks.size()) < PuzzleOptions::Current().EnableChainNum()) {
        return false;
    }
    startGroupErase(block, onTap);
    return true;
}

void BlockManagerWithTap::startGroupErase(BlockItem& block, const BlockItem::TapFunc& onTap) {
    const std::shared_ptr<BlockGroup> group = block.Group();
    group->LineDisable(&block);
    group->ChangeStateDeleting();
    // The tap's owner scores the whole group now, while every piece of it is still listed.
    Extensions::ActionExtension::SafeCall(onTap, block);
    ClearChainList(block);
}

void BlockManagerWithTap::ClearChainList(BlockItem& block) {
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (!group) {
        return;
    }
    const auto size = static_cast<int32_t>(group->Blocks.size());
    bool skip = false;
    if (!AppData::AfterDelete() && size >= PuzzleOptions::Current().EnableBombCreateNum()) {
        const Engine::Vec3 at = block.LocalPosition();
        CreateBomb(Engine::Vec2{at.x, at.y}, size, false);
        skip = true;
    }
    group->State = BlockGroup::EState::Deleting;
    deleteAndCreateBlockRecursivryWithWait(block, 0, size, false, skip, false);
}

void BlockManagerWithTap::deleteAndCreateBlockRecursivryWithWait(BlockItem& block, int32_t chainDepth,
                                                                 int32_t blockNeighborsCount, bool isBombExp,
                                                                 bool isSkipCreate, bool isLastBonus) {
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (!group || (AppData::AfterDelete() && chainDepth >= blockNeighborsCount)) {
        return;
    }
    group->Blocks.erase(std::remove(group->Blocks.begin(), group->Blocks.end(), &block), group->Blocks.end());
    ++chainDepth;
    const Engine::Vec3 at = block.Position();
    if (!AppData::AfterDelete() && blockNeighborsCount >= BlockDefine::EnableCoinEfxCount) {
        Extensions::ActionExtension::SafeCall(CoinEfxFunc, at);
    }
    Extensions::ActionExtension::SafeCall(DeleteEfxFunc, GetDelEffect(blockNeighborsCount), at, false);
    if (!group->Blocks.empty()) {
        scheduleNeighbours(block, chainDepth, blockNeighborsCount, isBombExp, isLastBonus);
    }
    if (AppData::AfterDelete()) {
        block.SetBlockState(BlockItem::State::Empty);
        block.SetAfterDelete(true);
        return;
    }
    retireErased(block, chainDepth, blockNeighborsCount, isSkipCreate, isLastBonus);
}

float BlockManagerWithTap::rippleWait(int32_t blockNeighborsCount, bool isBombExp) const {
    const PuzzleOptions& options = PuzzleOptions::Current();
    if (isFever_) {
        return options.IntervalDeleteBlockOnFever();
    }
    if (blockNeighborsCount >= options.EnableBombCreateNum()) {
        return options.IntervalDeleteBlockMakeBomb();
    }
    return isBombExp ? options.IntervalDeleteBlockExpBomb() : options.IntervalDeleteBlock();
}

// The far end of each unfollowed link is erased a wait later.
void BlockManagerWithTap::scheduleNeighbours(BlockItem& block, int32_t chainDepth,
                                             int32_t blockNeighborsCount, bool isBombExp, bool isLastBonus) {
    const std::shared_ptr<BlockGroup> group = block.Group();
    const float wait = rippleWait(blockNeighborsCount, isBombExp);
    for (const std::shared_ptr<BlockLine>& line : group->Lines) {
        if (line->IsDelete || !line->Touches(&block)) {
            continue;
        }
        line->IsDelete = true;
        if (rippleRunning()) {
            ripple_->Schedule({Engine::Ref<BlockItem>(line->Other(&block)), group, chainDepth,
                               blockNeighborsCount, isBombExp, isLastBonus},
                              wait);
        }
    }
}

// The steps wait as long as the routine that runs them: a board whose object went inactive drops them.
bool BlockManagerWithTap::rippleRunning() {
    if (!rippleRun_.IsRunning()) {
        ripple_->Clear();
        rippleRun_ = StartRoutine(ripple_);
    }
    return rippleRun_.IsRunning();
}

// The step is dropped when the piece has since left the group it was scheduled in: erased already, or
// reused for a new piece by then.
void BlockManagerWithTap::runRippleStep(const EraseRipple::Step& step) {
    BlockItem* piece = step.piece.Get();
    if (piece && piece->Group() && piece->Group() == step.group.lock()) {
        deleteAndCreateBlockRecursivryWithWait(*piece, step.chainDepth, step.blockNeighborsCount, step.isBombExp,
                                               false, step.isLastBonus);
    }
}

void BlockManagerWithTap::retireErased(BlockItem& block, int32_t chainDepth, int32_t blockNeighborsCount,
                                       bool isSkipCreate, bool isLastBonus) {
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (!isLastBonus) {
        const bool leaders = !members_.empty() && block.MemberID() == Leader();
        Extensions::ActionExtension::SafeCall(LightSphereEfxFunc, leaders, block.Position(),
                                              blockNeighborsCount);
    }
    eraseTypeConductor_.AddCounter(block.MemberID(), 1);
    const int64_t groupId = group->GroupId();
    toggleModeDeletingBlocks(groupId, true);
    const bool emptied = groupContainer_.RemoveItem(&block);
    removeFromBoard(block);
    block.Damage(false);
    StageServices::PlayPreset(boardEraseSound(StageMstId, isFever_, chainDepth));
    if (!isSkipCreate) {
        ++createBlocksCount;
    }
    if (emptied) {
        toggleModeDeletingBlocks(groupId, false);
        payOwedRefills(chainDepth);
    }
}

void BlockManagerWithTap::payOwedRefills(int32_t chainDepth) {
    for (; createBlocksCount > 0; --createBlocksCount) {
        if (!IsBlockAddEnable || !AppData::EnableAddBlock()) {
            continue;
        }
        MacaronManager* macarons = MacaronManager::Instance();
        if (macarons && macarons->EnableCreateMacaron()) {
            CreateMacaron(GetCreatePosition());
        } else {
            createNormalBlockOrBomb(chainDepth);
        }
    }
}

void BlockManagerWithTap::removeFromBoard(BlockItem& piece) {
    blocks_.erase(std::remove(blocks_.begin(), blocks_.end(), &piece), blocks_.end());
}

EffectManager::E_Effect BlockManagerWithTap::GetDelEffect(int32_t iDelCount) const {
    using Effect = EffectManager::E_Effect;
    // By the highest of chain levels 1 to 5 reached; below level 2 the plain effect.
    static constexpr Effect kByLevel[] = {Effect::eExplosion_Normal,  Effect::eExplosion_Normal,
                                          Effect::eExplosion_Normal2, Effect::eExplosion_Normal3,
                                          Effect::eExplosion_Normal4, Effect::eExplosion_Normal5};
    const std::vector<stChainLevel> none;
    const std::vector<stChainLevel>& levels = puzzleParams ? puzzleParams->ChainLevelParams : none;
    // A level the table lacks is one the count has not reached.
    size_t reached = 0;
    while (reached < 5 && reached + 1 < levels.size() && iDelCount >= levels[reached + 1].chain) {
        ++reached;
    }
    return kByLevel[reached];
}

void BlockManagerWithTap::toggleModeDeletingBlocks(int64_t idGroup, bool b) {
    if (b) {
        deletingGroupList_.push_back(idGroup);
    } else {
        deletingGroupList_.erase(std::remove(deletingGroupList_.begin(), deletingGroupList_.end(), idGroup),
                                 deletingGroupList_.end());
    }
}

void BlockManagerWithTap::HighLightChainBlocks() {
    const int32_t erasable = PuzzleOptions::Current().EnableChainNum();
    for (BlockItem* piece : blocks_) {
        const BlockGroup* group = piece->Group().get();
        piece->HighLight(
            !piece->IsNormal() ||
            (group && (group->IsDeleting() || static_cast<int32_t>(group->Blocks.size()) >= erasable)));
    }
}

void BlockManagerWithTap::AllBlockHighLightOff() {
    for (BlockItem* piece : blocks_) {
        piece->HighLight(!piece->IsNormal());
    }
}

// A bomb card ready for this bomb widens a blast of the play; the last bonus keeps the radius it shows.
float BlockManagerWithTap::detonationRadius(const BlockItem& bomb) {
    const float radius = bomb.GetDetonationRange();
    float addRange = 0.0f;
    if (const Engine::Ref<CardSkillManager> cards = CardSkillManager::Instance();
        cards && cards->BeforeExplodeBomb(bomb.BombType())) {
        cards->HookTriggerOnEraseBomb(radius, addRange);
    }
    return radius + addRange;
}

void BlockManagerWithTap::ExplosionBomb(BlockItem& blockBomb, bool isLastBonus, float lastBonusDetonation) {
    const float radius = isLastBonus ? lastBonusDetonation : detonationRadius(blockBomb);
    const std::vector<BlockItem*> blast = GetAroundBlockList(blockBomb, radius);
    delAppointList_.insert(delAppointList_.end(), blast.begin(), blast.end());
    StageServices::PlayPreset(Define::SoundDefine::MainPuzzle::SeBomb);
    eraseBombConductor_.AddCounter(blockBomb.BombType(), 1);
    const Engine::Vec3 bombAt = blockBomb.Position();
    const std::vector<BlockItem*> spots = bombSpots(blast, blockBomb);
    retireExplodedBomb(blockBomb);
    const bool isMacaronDestroy = hitBlast(blast);
    const int32_t spotIndex = makeSpotBombs(spots);
    const auto blockNeighborsCount = static_cast<int32_t>(delAppointList_.size()) + 1;
    // The appointments grow no further from here; the steps below only erase.
    const std::vector<BlockItem*> appointed = delAppointList_;
    for (size_t i = 0; i < appointed.size(); ++i) {
        if (const std::shared_ptr<BlockGroup> group = appointed[i]->Group()) {
            group->State = BlockGroup::EState::Deleting;
            deleteAndCreateBlockRecursivryWithWait(*appointed[i], 0, blockNeighborsCount, true,
                                                   static_cast<int32_t>(i) == spotIndex, isLastBonus);
        }
    }
    if (!AppData::AfterDelete()) {
        Extensions::ActionExtension::SafeCall(
            DeleteEfxFunc, GetDelEffect(static_cast<int32_t>(appointed.size())), bombAt, false);
        refillAfterBlast(isMacaronDestroy);
    }
}

// Frozen, the bomb stays where it is, spent.
void BlockManagerWithTap::retireExplodedBomb(BlockItem& bomb) {
    if (AppData::AfterDelete()) {
        bomb.SetBlockState(BlockItem::State::Empty);
        bomb.SetAfterDelete(true);
        return;
    }
    removeFromBoard(bomb);
    bomb.Damage(false);
}

// One piece per group of bomb size in the blast: the one nearest to the bomb, the first on a tie.
std::vector<BlockItem*> BlockManagerWithTap::bombSpots(const std::vector<BlockItem*>& blast,
                                                       const BlockItem& bomb) const {
    const auto nearness = [&](const BlockItem* piece) {
        const Engine::Vec3 d = piece->Position() - bomb.Position();
        return d.x * d.x + d.y * d.y;
    };
    std::vector<BlockItem*> spots;
    for (BlockItem* piece : blast) {
        if (!piece->Group() || !piece->Group()->IsBombSize()) {
            continue;
        }
        const auto same = std::find_if(spots.begin(), spots.end(), [&](const BlockItem* spot) {
            return spot->Group()->GroupId() == piece->Group()->GroupId();
        });
        if (same == spots.end()) {
            spots.push_back(piece);
        } else if (nearness(piece) < nearness(*same)) {
            *same = piece;
        }
    }
    return spots;
}

// Macarons take a hit; a piece in a group brings its whole group into the appointments. Whether a
// macaron was destroyed.
bool BlockManagerWithTap::hitBlast(const std::vector<BlockItem*>& blast) {
    bool isMacaronDestroy = false;
    for (BlockItem* piece : blast) {
        if (piece->IsMacaron()) {
            if (AppData::AfterDelete()) {
                piece->SetAfterDelete(true);
                continue;
            }
            const bool breaks = piece->EnableDestroy();
            if (breaks) {
                removeFromBoard(*piece);
                isMacaronDestroy = true;
            }
            Extensions::ActionExtension::SafeCall(
                DeleteEfxFunc,
                breaks ? EffectManager::E_Effect::macaronExplosion : EffectManager::E_Effect::macaronHit,
                piece->Position(), false);
            piece->Damage(false);
        } else if (const std::shared_ptr<BlockGroup> group = piece->Group()) {
            for (BlockItem* member : group->Blocks) {
                if (!boardListHolds(delAppointList_, *member)) {
                    delAppointList_.push_back(member);
                }
            }
        }
    }
    return isMacaronDestroy;
}

// The spots' groups leave bombs; the index of the last spot among the appointments, or -1.
int32_t BlockManagerWithTap::makeSpotBombs(const std::vector<BlockItem*>& spots) {
    if (!PuzzleOptions::Current().IsCreateBombOnExplosion()) {
        return -1;
    }
    int32_t spotIndex = -1;
    for (size_t i = 0; i < delAppointList_.size(); ++i) {
        BlockItem* piece = delAppointList_[i];
        if (!boardListHolds(spots, *piece)) {
            continue;
        }
        spotIndex = static_cast<int32_t>(i);
        if (!AppData::AfterDelete()) {
            const Engine::Vec3 at = piece->LocalPosition();
            CreateBomb(Engine::Vec2{at.x, at.y}, static_cast<int32_t>(piece->Group()->Blocks.size()), false);
        }
    }
    return spotIndex;
}

// What replaces the bomb and a destroyed macaron; the erased pieces owe their own refills.
void BlockManagerWithTap::refillAfterBlast(bool isMacaronDestroy) {
    if (!AppData::EnableAddBlock()) {
        return;
    }
    MacaronManager* macarons = MacaronManager::Instance();
    if (macarons && macarons->EnableCreateMacaron()) {
        CreateMacaron(GetCreatePosition());
        return;
    }
    const int32_t count = getCreateNum(isMacaronDestroy);
    for (int32_t i = 0; i < count; ++i) {
        createNormalBlockOrBomb(count);
    }
}

std::vector<BlockItem*> BlockManagerWithTap::GetAroundBlockList(const BlockItem& center, float radias) const {
    const Engine::Vec3 c = center.LocalPosition();
    std::vector<BlockItem*> around;
    for (BlockItem* piece : blocks_) {
        if (piece->IsBomb() || piece->IsProcessing() || piece->AllowDiffTypeConnect()) {
            continue;
        }
        const Engine::Vec3 d = piece->LocalPosition() - c;
        if (d.x * d.x + d.y * d.y < radias * radias) {
            around.push_back(piece);
        }
    }
    return around;
}

// The pieces an induced explosion takes: the tapped piece, then for each piece of its group the free
// pieces within the induced-explosion radius around it while the skill runs or the piece carries the
// attribute, else the piece itself.
std::vector<BlockItem*> BlockManagerWithTap::causingTargets(BlockItem& block) const {
    std::vector<BlockItem*> taken{&block};
    const auto take = [&taken](BlockItem* piece) {
        if (!boardListHolds(taken, *piece)) {
            taken.push_back(piece);
        }
    };
    const std::shared_ptr<BlockGroup> group = block.Group();
    if (!group) {
        return taken;
    }
    for (BlockItem* piece : group->Blocks) {
        const bool skill = AppData::IsCausingExplosion();
        if (!pickupModule_ || (!skill && !piece->HasCausingExpAttr())) {
            take(piece);
            continue;
        }
        PickUpBlockModule::Request around;
        around.type = PickUpBlockModule::EPickUpType::eRange;
        around.range = skill ? AppData::CausingRangeRadius() : piece->CausingRangeRadius();
        around.x = piece->LocalPosition().x;
        around.y = piece->LocalPosition().y;
        around.priorityNotChain = true;
        around.enableMacaron = true;
        around.enableBomb = AppData::CausingBomb() || piece->IsBombCausing();
        for (BlockItem* picked : pickupModule_->GetPickupList(around).value_or(PickupFilter::Pieces{})) {
            take(picked);
        }
    }
    return taken;
}

void BlockManagerWithTap::causingExplosion(BlockItem& block) {
    if (block.IsBomb()) {
        return;
    }
    const std::vector<BlockItem*> taken = causingTargets(block);
    std::vector<int32_t> groupIds;
    for (const BlockItem* piece : taken) {
        if (piece->IsNormal() && piece->Group()) {
            groupIds.push_back(piece->Group()->GroupId());
        }
    }
    deleteModule_->DeleteBlocks(taken, false);
    for (const BlockItem* piece : taken) {
        if (piece->IsBomb()) {
            MissionMng::NoticeBombMission(*piece, MissionExcFunc);
            eraseBombConductor_.AddCounter(piece->BombType(), 1);
            Extensions::ActionExtension::SafeCall(exBombEfxFunc, piece->BombType());
        }
    }
    Extensions::ActionExtension::SafeCall(AtCausingScoreCalcFunc);
    const auto size = static_cast<int32_t>(taken.size());
    const BlockItem::E_BombType kind = GetCreateBombType(size);
    editModule_->AddToBlock(size, block.LocalPosition(),
                            size >= PuzzleOptions::Current().EnableBombCreateNum(), kind,
                            BlockItem::E_BombType::eMax, {});
    Regrouping(groupIds);
}

std::vector<BlockItem*> BlockManagerWithTap::GetBombArray() const {
    std::vector<BlockItem*> bombs;
    std::copy_if(blocks_.begin(), blocks_.end(), std::back_inserter(bombs),
                 [](const BlockItem* piece) { return piece->IsBomb(); });
    SortBy(bombs, compareByPosY);
    return bombs;
}

void BlockManagerWithTap::OnSkillButton(const App::ClientData::ISkillDataHolder* skillParam,
                                        SkillBase::ScoreCalc scoreCalcFunc,
                                        SkillBase::MissionExc MissionExcFunc,
                                        std::function<void()> afterFunc) {
    executeSkill(skillParam, std::move(scoreCalcFunc), std::move(MissionExcFunc), std::move(afterFunc));
}

void BlockManagerWithTap::executeSkill(const App::ClientData::ISkillDataHolder* skillParam,
                                       SkillBase::ScoreCalc scoreCalcFunc,
                                       SkillBase::MissionExc MissionExcFunc,
                                       std::function<void()> afterFunc) {
    skillExec_ = SkillPatternBuilder::Instance().CreateSkillExecutor(skillParam, std::move(scoreCalcFunc),
                                                                     std::move(MissionExcFunc), afterFunc);
    if (!skillExec_) {
        Debug::Log("skillExec is null....");
        // Nothing will end this skill, so it ends now: the play's clock and skill button come back.
        Extensions::ActionExtension::SafeCall(afterFunc);
        return;
    }
    skillExec_->Execution();
}

void BlockManagerWithTap::Pause(bool isResume) {
    if (!skillExec_) {
        return;
    }
    isResume ? skillExec_->Execution() : skillExec_->Pause();
}

void BlockManagerWithTap::DissapearAllTargetBlock(const std::vector<int32_t>& leaderId,
                                                  std::function<void()> scoreCalcFunc) {
    StartRoutine(dessapearTargetBlocks(leaderId, std::move(scoreCalcFunc)));
}

std::vector<BlockItem*> BlockManagerWithTap::autoEraseTargets(
    const std::vector<int32_t>& leaderIdList) const {
    std::vector<BlockItem*> targets;
    for (BlockItem* piece : blocks_) {
        if (holds(leaderIdList, piece->MemberID())) {
            targets.push_back(piece);
        }
    }
    return targets;
}

Engine::Routine BlockManagerWithTap::dessapearTargetBlocks(std::vector<int32_t> leaderIdList,
                                                           std::function<void()> scoreCalcFunc) {
    std::vector<BlockItem*> targets = autoEraseTargets(leaderIdList);
    if (AppData::AutoEraseLeader()) {
        std::erase_if(targets, [](const BlockItem* piece) {
            return piece->IsProcessing() || (piece->Group() && piece->Group()->IsDeleting()) ||
                   !piece->CanAutoDelete();
        });
    } else {
        for (BlockItem* piece : targets) {
            piece->HighLight(true);
        }
        co_yield Engine::WaitForSeconds{1.0f};
        // Pieces erased meanwhile, or reused for another member, are no longer the routine's.
        const std::vector<BlockItem*> still = autoEraseTargets(leaderIdList);
        std::erase_if(targets, [&](const BlockItem* piece) {
            return std::find(still.begin(), still.end(), piece) == still.end();
        });
    }
    eraseTargets(targets);
    delAppointList_.insert(delAppointList_.end(), targets.begin(), targets.end());
    Extensions::ActionExtension::SafeCall(scoreCalcFunc);
    for (size_t i = 0; i < targets.size(); ++i) {
        refillOne(static_cast<int32_t>(targets.size()));
    }
}

void BlockManagerWithTap::eraseTargets(const std::vector<BlockItem*>& targets) {
    const auto count = static_cast<int32_t>(targets.size());
    const EffectManager::E_Effect effect = GetDelEffect(count);
    for (BlockItem* piece : targets) {
        groupContainer_.RemoveItem(piece);
        const Engine::Vec3 at = piece->Position();
        Extensions::ActionExtension::SafeCall(DeleteEfxFunc, effect, at, false);
        if (count >= BlockDefine::EnableCoinEfxCount) {
            Extensions::ActionExtension::SafeCall(CoinEfxFunc, at);
        }
        eraseTypeConductor_.AddCounter(piece->MemberID(), 1);
        removeFromBoard(*piece);
        piece->Damage(false);
        piece->SetAutoDeleted(AppData::AutoEraseLeader());
    }
}

void BlockManagerWithTap::DeleteAppointRegister(BlockItem& item) {
    if (boardListHolds(delAppointList_, item)) {
        return;
    }
    eraseTypeConductor_.AddCounter(item.MemberID(), 1);
    delAppointList_.push_back(&item);
}

void BlockManagerWithTap::DeleteParamRegister(const BlockItem::stDelParms& param) {
    Extensions::ActionExtension::SafeCall(DeleteEfxFunc, GetDelEffect(param.delCount), param.position, true);
    Extensions::ActionExtension::SafeCall(LightSphereEfxFunc, param.memberId == Leader(), param.position, 0);
    if (param.coinEmit) {
        Extensions::ActionExtension::SafeCall(CoinEfxFunc, param.position);
    }
}

void BlockManagerWithTap::DeleteEfxFuncEx(EffectManager::E_Effect effect, Engine::Vec3 pos, bool isSkill) {
    Extensions::ActionExtension::SafeCall(DeleteEfxFunc, effect, pos, isSkill);
}

void BlockManagerWithTap::EmitSkillEmphasisEffect(EffectManager::E_SkillEmphasisEffect effect,
                                                  Engine::Vec3 pos, Engine::Transform* parent) {
    Extensions::ActionExtension::SafeCall(SkillEmphasisEfxFunc, effect, pos, parent);
}

void BlockManagerWithTap::SetEnablePhysics(bool enable) {
    for (BlockItem* piece : blocks_) {
        if (Engine::PhysicsBody* body = piece->Body()) {
            body->SetSimulated(enable);
        }
    }
}

void BlockManagerWithTap::GroupGroup(const std::vector<int32_t>& gids) {
    if (gids.empty()) {
        UpdateGroup();
    } else {
        Regrouping(gids);
    }
}

void BlockManagerWithTap::Regrouping(const std::vector<int32_t>& groupIds) {
    for (const int32_t id : groupIds) {
        groupContainer_.Reconnection(id);
    }
    HighLightChainBlocks();
}

std::optional<int32_t> BlockManagerWithTap::FindMember(int32_t memberMstId) const {
    return holds(members_, memberMstId) ? std::optional<int32_t>(memberMstId) : std::nullopt;
}

bool BlockManagerWithTap::isIdSame(int32_t memberId, const std::vector<int32_t>& targetIdList) {
    return holds(targetIdList, memberId);
}

bool BlockManagerWithTap::isCheckInvalidId(int32_t retMemberId, const std::vector<int32_t>* invalidIdList) {
    return invalidIdList && holds(*invalidIdList, retMemberId);
}

// Whole numbers from `from` up to one below `below`.
int32_t BlockManagerWithTap::fanDraw(int32_t from, int32_t below) {
    return fanRandom_.Int(from, std::max(from, below - 1));
}

int32_t BlockManagerWithTap::GetRandHarf() {
    return fanDraw(0, 10) < fanLeftRange ? 1 : -1;
}

Engine::Vec2 BlockManagerWithTap::fanForce(const BlockItem& piece) {
    if (piece.LocalPosition().y > 0.0f) {
        const auto x = static_cast<float>(fanDraw(fanForceTopYMin, fanForceTopYMax));
        return {x, static_cast<float>(fanDraw(fanForceTopXMin, fanForceTopXMax))};
    }
    const auto y = static_cast<float>(fanDraw(fanForceBottomYMin, fanForceBottomYMax));
    const int32_t magnitude =
        piece.LocalPosition().x > 0.0f ? fanDraw(fanForceBottomXMin, fanForceBottomXMax) : 0;
    return {static_cast<float>(magnitude * GetRandHarf()), y};
}

void BlockManagerWithTap::OnFunButton() {
    const auto upper = std::count_if(blocks_.begin(), blocks_.end(),
                                     [](const BlockItem* piece) { return piece->LocalPosition().y > 0.0f; });
    if (static_cast<double>(upper) > 0.8 * static_cast<double>(blocks_.size())) {
        return;
    }
    for (BlockItem* piece : blocks_) {
        const Engine::PhysicsBody* body = piece->Body();
        if (body && body->Type() != Engine::BodyType::Static) {
            piece->AddForce(fanForce(*piece), static_cast<float>(fanForceAngle));
        }
    }
}

}  // namespace Brevant::Scenes::Puzzle
