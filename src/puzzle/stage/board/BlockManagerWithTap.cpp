/*
 * Runs the puzzle board: it fills the board with pieces, replaces erased ones, groups neighbours,
 * and passes effects and skills to their helpers. Pieces of each kind come from one private
 * factory, and its callers put them in the shared piece list, normal ones also in the group
 * container. A frame steps the pieces first, then the taps, then the grouping, so that links are
 * judged on fresh positions. An erase takes a piece out of its group and the list before damaging
 * it, because damage can send it to the reuse queue.
 */
#include "puzzle/stage/board/BlockManagerWithTap.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/physics/PhysicsBody.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/Template.h"
#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleEventTexture.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/random/XORShiftRandom.h"
#include "player/DataManager.h"
#include "player/skills/ISkillDataHolder.h"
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
    // Both ends are included, so the tutorial ids have to be consecutive from the first constant
    // to the last.
    for (int32_t id = PuzzleDefine::TutorialMemberIdSorvi; id <= PuzzleDefine::TutorialMemberIdEssany; ++id) {
        ids.push_back(id);
    }
    return ids;
}

// These switches are static and outlive a board, so Init opens them itself rather than taking over
// what the last play left. The tutorial's set-up does not touch them.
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
    // The team goes in as given, duplicates included, while a reserve is added only when its id is
    // not there yet: team {1, 2, 2} with reserve {2, 3} gives {1, 2, 2, 3}.
    for (const int32_t id : team) {
        enableUseMember_.push_back(id);
        useMenberId_.push_back(id);
    }
    // The last reserve is dropped before the lists are built, so it is neither preloaded nor drawn
    // unless its id also stands elsewhere in the team or reserve.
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
    // Seeded before the first member draw below, so the fan starts from the play's seed and not
    // from wherever the fill leaves the generator.
    fan_.Seed(XORShiftRandom::seed());
    for (int32_t i = 0; i < options.CreateBlockNum(); ++i) {
        // The first fill goes round CreateBlock, so these pieces are offered no treasure. An empty
        // draw falls back to the leader here, while a refill would make a bomb.
        const std::optional<int32_t> member = MemberDraw::GetRandomEnableMember(enableUseMember_, Leader());
        const Engine::Vec2 at = GetCreatePosition();
        if (BlockItem* piece = createBlock(BlockItem::EBlockType::eNormal, member.value_or(Leader()), at)) {
            blocks_.push_back(piece);
        }
    }
    // Spare pieces never enter the piece list: each is made and ended at once, so that it waits
    // hidden in the reuse queue. Passing true keeps these endings out of the macaron count.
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

// The result is a bit mask, so a type change whose definition sets both flags returns HighPoint
// and Induced together. Force grouping is judged before the definition is read and gets its mark
// without one; no skill, or a skill of another kind, gives None.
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
    tap_.SetUp();
    BlockOutlineShader::Register();
    // The builder is a single shared instance, so it refers to whichever board was set up last.
    SkillPatternBuilder::Instance().blockMng = this;
    bombs_.SetUp();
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
    // The picture may arrive after the board has gone, so the callback checks its reference before
    // writing. A macaron created earlier is given whatever MacaronSprite held at that moment.
    assets->PuzzleEvent()->LoadSprite(pictureId, [board = Engine::Ref<BlockManagerWithTap>(this)](
                                                     const std::shared_ptr<Engine::Sprite>& sprite) {
        if (BlockManagerWithTap* alive = board.Get()) {
            alive->MacaronSprite = sprite;
        }
    });
}

// Makes no pieces, so the board stays empty until others add them. The further members are
// appended without a check for duplicates.
void BlockManagerWithTap::tutorialInit(const std::vector<int32_t>& team, const std::vector<int32_t>& more) {
    // Starting at the delay itself, the first frame that adds time passes it and the next one
    // already groups.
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
    fan_.Seed(XORShiftRandom::seed());
}

void BlockManagerWithTap::clearItems() {
    // The loop runs over a copy and the member list is emptied first, so nothing that Damage sets
    // off can disturb the loop or find these pieces still on the board.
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

// The type is captured by value because the returned callback sits in a static slot long after
// this call has ended.
BlockItem::MarkEffectFunc markOf(ExtraEffectManager::EEffectType type) {
    return [type](Engine::Transform* piece, bool on) {
        ExtraEffectManager& marks = ExtraEffectManager::Instance();
        on ? marks.Play(piece, type) : marks.Stop(piece, type);
    };
}

}  // namespace

// The pieces' flares and marks play on the effect pools that follow them.
void BlockManagerWithTap::bindPieceEffects() {
    // The slots belong to the piece class and not to one piece, so binding them changes the
    // handler for all pieces at once, and Dispose has to empty them again.
    BlockItem::OnPlayChainEffect() = [](Engine::Transform* piece, int32_t level) {
        ChainEffectManager::Instance().Play(piece, level);
    };
    BlockItem::OnPlayInducedEffect() = markOf(ExtraEffectManager::EEffectType::Induced);
    BlockItem::OnPlayHighScoreEffect() = markOf(ExtraEffectManager::EEffectType::HighPoint);
    BlockItem::OnPlayDiffConnectedEffect() = markOf(ExtraEffectManager::EEffectType::DiffConnexted);
}

// Dropping the executor also turns a later Pause into a no-op. The piece effect slots are static
// and would otherwise outlive the board, so they are emptied by hand.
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

// Only builds the piece; the caller has to add it to the piece list, or the board never steps it.
// Returns null when the kind has no template or the template yields no piece.
BlockItem* BlockManagerWithTap::createBlock(BlockItem::EBlockType type, int32_t memberId, Engine::Vec2 pos) {
    const auto& tmpl = _BlockPrefab[static_cast<size_t>(type)];
    if (!tmpl) {
        Debug::LogError("the board has no piece template for kind " +
                        std::to_string(static_cast<int32_t>(type)));
        return nullptr;
    }
    // The tap handler is copied at this moment, so it has to be set before the first piece is
    // made. The voice callback looks the view up at each call and stays silent once the view is
    // gone.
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
    // Listing and grouping go together: AddLossBlocks counts a normal piece only while it has a
    // group, so one listed without a group would be replaced as if lost.
    blocks_.push_back(piece);
    groupContainer_.AddNewGroup(piece);
    return piece;
}

void BlockManagerWithTap::createNormalBlockOrBomb(int32_t chainDepth) {
    refillOne(chainDepth);
}

// A refill is a normal piece as long as a member can be drawn, otherwise a bomb. The depth matters
// only in the bomb case that uses the rate table.
void BlockManagerWithTap::refillOne(int32_t chainDepth) {
    if (const std::optional<int32_t> member = MemberDraw::GetRandomEnableMember(enableUseMember_, Leader())) {
        CreateBlock(*member, GetCreatePosition());
        return;
    }
    // eMax leaves the kind to the rate table, eNon draws it directly without the table, and
    // another value is itself the kind to make.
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
    // While AfterDelete is on, a new bomb gets a static body, so gravity and collisions do not
    // move it.
    if (AppData::AfterDelete()) {
        if (Engine::PhysicsBody* body = bomb->Body()) {
            body->SetType(Engine::BodyType::Static);
        }
    }
    // A bomb joins no group, which is why AddLossBlocks has to count it by its kind.
    blocks_.push_back(bomb);
    // The spawn effect is given the board-local position, unlike the erase effects, which take
    // Position().
    Extensions::ActionExtension::SafeCall(BombCreateEfxFunc, bomb->LocalPosition());
    return bomb;
}

BlockItem::E_BombType BlockManagerWithTap::GetCreateBombType(int32_t delCount) const {
    int32_t roll = XORShiftRandom::GetRandom(1, 101);
    const int32_t rows = BombRateArraySize();
    // The row is how far the count lies beyond the smallest count that makes a bomb, held at the
    // last row: with a minimum of 7 and 4 rows, 8 erased pieces read row 1 and 20 read row 3.
    const int32_t row = std::min(delCount - PuzzleOptions::Current().EnableBombCreateNum(), rows - 1);
    // Each kind's rate is taken off the roll until nothing is left. With rates 50, 20, 20 and 10,
    // a roll of 65 falls to 15 and then to -5, which gives kind 2, eCoin.
    for (int32_t kind = 1; kind <= 4; ++kind) {
        roll -= GetBombCreateRate(row, kind - 1);
        if (roll <= 0) {
            return static_cast<BlockItem::E_BombType>(kind);
        }
    }
    // Reached when the roll is higher than the sum of the row's rates.
    return BlockItem::E_BombType::eNormal;
}

BlockItem* BlockManagerWithTap::CreateMacaron(Engine::Vec2 pos) {
    BlockItem* macaron = createBlock(BlockItem::EBlockType::eMacaron, BlockItem::InvalidMemberId, pos);
    if (!macaron) {
        return nullptr;
    }
    MacaronManager* macarons = MacaronManager::Instance();
    // Without a macaron manager the macaron is still made, at normal size and without a spawn
    // notice.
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
    // Counts attempts and not pieces made, so a missing template cannot keep the loop going. With
    // a target of 50 and 47 present it refills three times; a board at or over its target gets
    // nothing.
    for (int64_t missing = PuzzleOptions::Current().CreateBlockNum() - present; missing > 0; --missing) {
        refillOne(0);
    }
}

// Goes by group and kind, not by state: a normal piece that has lost its group counts as missing
// even while it is still listed.
void BlockManagerWithTap::AddLossBlocks() {
    topUp(std::count_if(blocks_.begin(), blocks_.end(), [](const BlockItem* piece) {
        return piece->Group() || piece->IsBomb() || piece->IsMacaron();
    }));
}

// Goes by state, so reserved pieces and those being deleted count as missing: with a target of 50
// and 50 listed, 2 of them reserved, two more are made. Nothing happens while createBlocksCount is
// below 1.
void BlockManagerWithTap::fixBlockField() {
    if (createBlocksCount < 1) {
        return;
    }
    topUp(std::count_if(blocks_.begin(), blocks_.end(), [](const BlockItem* piece) {
        return piece->BlockState() == BlockItem::State::Empty;
    }));
}

void BlockManagerWithTap::Update_(float deltaTime) {
    // The list covers one frame: it keeps a piece registered twice between two updates from being
    // counted twice, and clearing it lets go of pointers to pieces already erased.
    delAppointList_.clear();
    BlockItem::Update();
    // The count is taken once and the pieces are reached by index, so a piece added during a step
    // waits for the next frame and growth of the list does no harm. A step must not shorten the
    // list.
    const size_t count = blocks_.size();
    // Clearing is a pass of its own, so a mark that one piece's step puts on a later piece is not
    // wiped in the same frame.
    for (size_t i = 0; i < count; ++i) {
        blocks_[i]->ClearBrightened();
    }
    for (size_t i = 0; i < count; ++i) {
        blocks_[i]->OnUpdate(deltaTime);
    }
    tap_.Update(deltaTime);
    // The frame that passes the delay does not group yet. Counting from 0 with a delay of 0.5 and
    // frames of 0.2, the third frame reaches 0.6 and the fourth is the first to group.
    if (secondAcc_ <= MergeDelay) {
        secondAcc_ += deltaTime;
    } else {
        UpdateGroup();
        sortPiecesByMember();
    }
    // Effects follow the pieces, so they move after the pieces have cached this frame's positions.
    ChainEffectManager::Instance().UpdatePosition(deltaTime);
    ExtraEffectManager::Instance().UpdatePosition();
}

void BlockManagerWithTap::UpdateGroup() {
    // The index moves on only when Connection returns false; after a true result the same index is
    // tried again, since the groups may have changed. The loop therefore relies on Connection
    // returning false in the end for each group.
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
        // With members {7, 3, 9} a piece of member 3 gets order 1. An id listed twice counts by
        // its first place.
        const auto found = std::find(enableUseMember_.begin(), enableUseMember_.end(), piece->MemberID());
        if (found != enableUseMember_.end()) {
            piece->SetSortingGroupOrder(static_cast<int32_t>(found - enableUseMember_.begin()));
        }
    }
}

// The counts follow the order of the members in use, so a caller matches them to members by index.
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
    // eMax is no bomb kind here but asks for the total over the kinds.
    return type == BlockItem::E_BombType::eMax ? eraseBombConductor_.GetCounterValueTotal()
                                               : eraseBombConductor_.GetCounterValue(type);
}

// Pieces are matched by ID and not by address, so two entries with the same ID count as the same
// piece.
bool BlockManagerWithTap::ListHolds(const std::vector<BlockItem*>& list, const BlockItem& piece) {
    return std::any_of(list.begin(), list.end(), [&](const BlockItem* p) { return p->ID() == piece.ID(); });
}

void BlockManagerWithTap::CountErased(int32_t memberId) {
    eraseTypeConductor_.AddCounter(memberId, 1);
}

// Takes only the pointer off the list and keeps the order of the rest. The group still holds the
// piece, so the caller has to remove it there as well.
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
    // Entry 0 is never compared. With thresholds 0, 3, 6 and 10, a count of 7 passes levels 1 and
    // 2 but not 3, which gives eExplosion_Normal2. The walk stops at the first level missed, so
    // the thresholds have to rise.
    while (reached < 5 && reached + 1 < levels.size() && iDelCount >= levels[reached + 1].chain) {
        ++reached;
    }
    return kByLevel[reached];
}

void BlockManagerWithTap::HighLightChainBlocks() {
    const int32_t erasable = PuzzleOptions::Current().EnableChainNum();
    for (BlockItem* piece : blocks_) {
        const BlockGroup* group = piece->Group().get();
        // A group being deleted stays lit even when it falls below the erasable size. With a
        // minimum of 3, a normal piece in an idle group of 2 goes dark, and so does one without a
        // group.
        piece->HighLight(
            !piece->IsNormal() ||
            (group && (group->IsDeleting() || static_cast<int32_t>(group->Blocks.size()) >= erasable)));
    }
}

void BlockManagerWithTap::AllBlockHighLightOff() {
    for (BlockItem* piece : blocks_) {
        // Only normal pieces go dark; bombs and macarons stay lit, as in HighLightChainBlocks.
        piece->HighLight(!piece->IsNormal());
    }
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
    // afterFunc is passed as a copy, unlike the other two callbacks, because it is still needed
    // below when no executor comes back.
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
    // Resuming makes the same call that starts a skill, so an executor has to take a repeated
    // Execution as a request to go on.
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

// The arguments are taken by value because the routine runs on after its caller has returned, and
// references could dangle across the wait.
Engine::Routine BlockManagerWithTap::dessapearTargetBlocks(std::vector<int32_t> leaderIdList,
                                                           std::function<void()> scoreCalcFunc) {
    std::vector<BlockItem*> targets = autoEraseTargets(leaderIdList);
    if (AppData::AutoEraseLeader()) {
        // The auto-erase acts at once, without highlight or wait, so it has to leave out pieces
        // already being processed, pieces of a group being deleted and pieces still too young.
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
        // Only pieces found both before and after the wait remain; one that came up during it is
        // not added. Old pointers are merely compared here, not read.
        std::erase_if(targets, [&](const BlockItem* piece) {
            return std::find(still.begin(), still.end(), piece) == still.end();
        });
    }
    eraseTargets(targets);
    // Added directly because eraseTargets has already counted these pieces; a
    // DeleteAppointRegister call for one of them before the next update then finds it and does not
    // count it again.
    delAppointList_.insert(delAppointList_.end(), targets.begin(), targets.end());
    Extensions::ActionExtension::SafeCall(scoreCalcFunc);
    // One refill for each erased piece, each given the whole count as its depth, so a bomb drawn
    // by rate uses the row for the full erase.
    for (size_t i = 0; i < targets.size(); ++i) {
        refillOne(static_cast<int32_t>(targets.size()));
    }
}

void BlockManagerWithTap::eraseTargets(const std::vector<BlockItem*>& targets) {
    const auto count = static_cast<int32_t>(targets.size());
    // Chosen once from the whole count, so all pieces of one erase show the same explosion.
    const EffectManager::E_Effect effect = GetDelEffect(count);
    for (BlockItem* piece : targets) {
        groupContainer_.RemoveItem(piece);
        // Position and member are read before Damage, which can hide the piece and hand it to the
        // reuse queue. Passing false there lets the erase count toward the next macaron.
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

// Counts a piece at most once between two updates, whereas CountErased adds on each call.
void BlockManagerWithTap::DeleteAppointRegister(BlockItem& item) {
    if (ListHolds(delAppointList_, item)) {
        return;
    }
    eraseTypeConductor_.AddCounter(item.MemberID(), 1);
    delAppointList_.push_back(&item);
}

void BlockManagerWithTap::DeleteParamRegister(const BlockItem::stDelParms& param) {
    // Works from the stored values alone and needs no piece, so it can run after the piece has
    // been erased or reused. The last argument is the skill flag, on here and off in eraseTargets.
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
    // Reaches only pieces listed at this moment; one created later keeps the setting it was made
    // with.
    for (BlockItem* piece : blocks_) {
        if (Engine::PhysicsBody* body = piece->Body()) {
            body->SetSimulated(enable);
        }
    }
}

// An empty list means a merge pass over all groups, which leaves the highlights as they are. Named
// groups are reconnected, and their highlights are refreshed.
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
    // Run once after the last group, because reconnecting can change the group sizes that decide
    // which pieces are lit.
    HighLightChainBlocks();
}

std::optional<int32_t> BlockManagerWithTap::FindMember(int32_t memberMstId) const {
    // Looks in the team alone, so a member that comes only from the reserve is not found although
    // its pieces are on the board.
    return holds(members_, memberMstId) ? std::optional<int32_t>(memberMstId) : std::nullopt;
}

bool BlockManagerWithTap::isIdSame(int32_t memberId, const std::vector<int32_t>& targetIdList) {
    return holds(targetIdList, memberId);
}

bool BlockManagerWithTap::isCheckInvalidId(int32_t retMemberId, const std::vector<int32_t>* invalidIdList) {
    // A null list rules nothing out.
    return invalidIdList && holds(*invalidIdList, retMemberId);
}

}  // namespace Brevant::Scenes::Puzzle
