/*
 * Runs a board piece from creation through linking to its end. Create takes an idle normal piece
 * from the queue or makes one from the template, Init gives it its member, and OnUpdate refreshes
 * its colours, face and chain level and the cached positions that link checks read. Damage wears a
 * piece down and ends it: a normal one leaves its group and returns to the queue, while the object
 * of a bomb or macaron is destroyed. Effect callbacks and the chain offset are shared through the
 * session, and a link's rope is held by one of its two pieces.
 */
#include "puzzle/stage/board/BlockItem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Session.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "puzzle/stage/StageServices.h"
#include "puzzle/stage/board/BlockGroup.h"
#include "puzzle/stage/board/BlockMemberPictures.h"
#include "puzzle/stage/board/ScenePuzzleObjectManager.h"
#include "puzzle/stage/macaron/MacaronDefine.h"
#include "puzzle/stage/macaron/MacaronManager.h"
#include "puzzle/stage/modifiers/AppData.h"
#include "puzzle/stage/timers/FrameTime.h"
#include "puzzle/stage/timers/UtilityCoroutine.h"
#include "puzzle/stage/tuning/BlockDefine.h"
#include "puzzle/stage/tuning/BlockParameter.h"
#include "puzzle/stage/tuning/PuzzleOptions.h"
#include "puzzle/stage/tuning/PuzzleParameter.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// One copy per session: binding a callback or changing the offset also takes effect for pieces
// already on the board.
struct BlockItemShared {
    bool enableSDEffect = false;
    int32_t chainDiff = 0;
    BlockItem::ChainEffectFunc onPlayChainEffect;
    BlockItem::MarkEffectFunc onPlayInducedEffect;
    BlockItem::MarkEffectFunc onPlayHighScoreEffect;
    BlockItem::MarkEffectFunc onPlayDiffConnectedEffect;
    BlockItem::MemberScoreFunc memberScore;
    BlockItem::MemberPersonalFunc memberPersonal;
};

BlockItemShared& pieceShared() {
    return Engine::Session::Current().Get<BlockItemShared>();
}

constexpr float kBigBombRadiusFactor = 1.5f;
// A piece whose group changed size looks surprised this long.
constexpr float kGrowFaceTime = 1.0f;
// A new bomb takes no tap for this long, so the tap that made it does not set it off.
constexpr float kBombTapDelay = 0.5f;
// How long a squashed piece looks unmoved before it looks pleased again.
constexpr float kSquashFaceTime = 1.0f;
// How long an ending macaron swells before it goes.
constexpr float kMacaronEndTime = 0.1f;

}  // namespace

BlockItem::BlockItem() : touchStatus_(BlockDefine::EnableSecondTap) {
    const float scale = PuzzleOptions::Current().BlockScaleNormal();
    normalScale_ = {scale, scale, 1.0f};
}

namespace {

// The queue's first piece that is idle; pieces a support skill still holds go to the back, and once
// every piece was looked at, none.
BlockItem* reusableBoardPiece() {
    ScenePuzzleObjectManager& queue = ScenePuzzleObjectManager::Instance();
    if (!queue.IsBlockRecyclePossible()) {
        return nullptr;
    }
    for (size_t looked = 0, held = queue.Blocks.size(); looked < held; ++looked) {
        BlockItem* piece = queue.Blocks.front();
        queue.Blocks.pop_front();
        if (piece->BlockState() == BlockItem::State::Empty) {
            return piece;
        }
        queue.Blocks.push_back(piece);
    }
    return nullptr;
}

BlockItem* newBoardPiece(const Engine::Template& tmpl, Engine::Transform* parent) {
    Engine::SceneObject* object = tmpl.Instantiate(parent);
    auto* piece = object->GetComponent<BlockItem>();
    if (!piece) {
        Debug::LogError("piece template " + tmpl.Name() + " holds no BlockItem");
        Engine::Destroy(object);
    }
    return piece;
}

}  // namespace

// Bombs and macarons are not taken from the queue. The result is null when the template holds no
// BlockItem. Init must come before SetSpliteImage, which loads pictures by member id, and SetPos
// fills the cached positions at once, so link checks before the next OnUpdate already use the new
// place.
BlockItem* BlockItem::Create(int32_t memberId, const Engine::Template& tmpl, Engine::Transform* parent,
                             Engine::Vec2 pos, bool isNormalBlock, TapFunc onBlockTap,
                             SdCharaFunc charaSdAnim) {
    BlockItem* piece = isNormalBlock ? reusableBoardPiece() : nullptr;
    if (!piece) {
        piece = newBoardPiece(tmpl, parent);
    }
    if (!piece) {
        return nullptr;
    }
    piece->Init(memberId);
    piece->EntryEvent(std::move(onBlockTap));
    if (isNormalBlock) {
        piece->SetSpliteImage();
        piece->HighLight(false);
    }
    piece->SetPos(pos.x, pos.y);
    piece->GetSceneObject()->SetLayerByName("Block");
    if (Engine::PhysicsBody* body = piece->Body()) {
        body->SetType(Engine::BodyType::Dynamic);
    }
    piece->ActionPlaySdChara = std::move(charaSdAnim);
    return piece;
}

void BlockItem::Init(int32_t memberId) {
    if (auto* collider = GetComponent<Engine::CircleShape>()) {
        collider->SetRadius(PuzzleOptions::Current().BlockColliderRadius());
    }
    face_.SetRenderer(sprites.face.Get());
    sprites.SetDrawn(true);
    setFaceColor(GrayColor);
    id_ = GetSceneObject()->GetInstanceID();
    // Cleared before setMemberInfo, which can set the attribute but does not clear it.
    hasHighScoreAttr_ = false;
    setMemberInfo(memberId, false);
    isCompatible_ = false;
    autoDeleted_ = false;
    addSkillValue_ = DefaultSkillValue;
    group_.reset();
    // A lone piece with chain offset 0 does not update this, so its first group of two (2 against
    // 0) counts as a change of size.
    preChain_ = 0;
    liveTime_ = 0.0f;
    isBig_ = false;
    allowDiffTypeConnect_ = false;
    GetSceneObject()->SetTag("Block");
    GetTransform()->SetLocalScale(normalScale_);
    isTachable_ = true;
    afterDelete_ = false;
    hasCausingExpAttr_ = false;
    isBombCausing_ = false;
    causingRangeRadius_ = PuzzleOptions::Current().CausingRange();
    latestHideTime_ = -1.0;
    // endNormalPiece switched the simulation off; it comes back on here unless the game is paused.
    if (Engine::PhysicsBody* body = Body()) {
        body->SetSimulated(!AppData::IsPause());
    }
    sprites.SetTreasureBoxColor(GrayColor);
    SetActivetresureBox(false);
    isTreasureBoxKibbo_ = false;
    treasureId_ = -1;
    face_.Reset();
}

void BlockItem::EntryEvent(TapFunc onTap) {
    onBlockTap_ = std::move(onTap);
    touchStatus_.OnTapRelease = [this] { Extensions::ActionExtension::SafeCall(onBlockTap_, *this); };
}

bool BlockItem::EnableSDEffect() {
    return pieceShared().enableSDEffect;
}
void BlockItem::SetEnableSDEffect(bool enable) {
    pieceShared().enableSDEffect = enable;
}
BlockItem::ChainEffectFunc& BlockItem::OnPlayChainEffect() {
    return pieceShared().onPlayChainEffect;
}

BlockItem::MarkEffectFunc& BlockItem::OnPlayInducedEffect() {
    return pieceShared().onPlayInducedEffect;
}
BlockItem::MarkEffectFunc& BlockItem::OnPlayHighScoreEffect() {
    return pieceShared().onPlayHighScoreEffect;
}
BlockItem::MarkEffectFunc& BlockItem::OnPlayDiffConnectedEffect() {
    return pieceShared().onPlayDiffConnectedEffect;
}

BlockItem::MemberScoreFunc& BlockItem::MemberScore() {
    return pieceShared().memberScore;
}

BlockItem::MemberPersonalFunc& BlockItem::MemberPersonal() {
    return pieceShared().memberPersonal;
}

// The character follows the member, also through a conversion: an erase of converted pieces counts for
// the character they show.
void BlockItem::setMemberInfo(int32_t memberId, bool isHighScore) {
    memberId_ = memberId;
    const MemberPersonalFunc& personal = MemberPersonal();
    personalId_ = personal && memberId != InvalidMemberId ? personal(memberId) : 0;
    // An invalid member or the skill viewer takes the default score and returns before the
    // high-score step, whatever isHighScore says.
    if (AppData::IsSkillViewerMode() || memberId == InvalidMemberId) {
        baseScore_ = DefaultBaseScore;
        return;
    }
    // Until the play binds its members' scores, a piece is worth the default, and a conversion still
    // gives it the high-score attribute.
    const MemberScoreFunc& score = MemberScore();
    baseScore_ = score ? score(memberId) : DefaultBaseScore;
    if (isHighScore) {
        // The cast drops the fraction: a score of 105 at a rate of 1.5 would give 157.
        baseScore_ = static_cast<int32_t>(static_cast<float>(baseScore_) * HighScoreBlockRate);
        hasHighScoreAttr_ = true;
    }
}

// Pictures are loaded by member id, so setMemberInfo comes first. The group is left alone: a
// converted piece stays linked as it was.
void BlockItem::ChangeType(int32_t toMember, bool isHighScore, int32_t skillValue, bool isCompatible) {
    addSkillValue_ = skillValue;
    isCompatible_ = isCompatible;
    setMemberInfo(toMember, isHighScore);
    SetSpliteImage();
    SetEdge(BlockDefine::EdgeLineTexPos::Lv1, BlockDefine::EdgeLineSize::Lv1);
}

// Without a blockParam the limit comes from a default-built BlockParameter. The age is the
// OnUpdate time added up since Init.
bool BlockItem::CanAutoDelete() const {
    static const BlockParameter defaults;
    return liveTime_ >= (blockParam ? *blockParam : defaults).autoDeleteLiveTime;
}

void BlockItem::SetInducedEfx(bool on) {
    Extensions::ActionExtension::SafeCall(pieceShared().onPlayInducedEffect, GetTransform(), on);
}
void BlockItem::SetHighScoreEfx(bool on) {
    Extensions::ActionExtension::SafeCall(pieceShared().onPlayHighScoreEffect, GetTransform(), on);
}
void BlockItem::SetDiffConnectedEfx(bool on) {
    Extensions::ActionExtension::SafeCall(pieceShared().onPlayDiffConnectedEffect, GetTransform(), on);
}

// The offset shifts group sizes onto the scale of BombCreateChain. If that constant were 7 and the
// option 5, the offset would be 2 and a group of 5 would count as 7.
void BlockItem::Update() {
    pieceShared().chainDiff = BlockDefine::BombCreateChain - PuzzleOptions::Current().EnableBombCreateNum();
}

void BlockItem::OnUpdate(float deltaTime) {
    liveTime_ += deltaTime;
    CachePositions();
    if (!animTimer_.Update(deltaTime) && group_ && !group_->Blocks.empty()) {
        for (BlockItem* piece : group_->Blocks) {
            piece->bright();
        }
    }
    // Set after the brightening above, so for this piece the after-delete colour wins over the
    // flash.
    if (afterDelete_ && blockParam) {
        setFaceColor(blockParam->afterDeleteColor);
        sprites.SetTreasureBoxColor(blockParam->afterDeleteColor);
    } else if (IsMacaron()) {
        setFaceColor(GrayColor);
    }
    if (IsNormal() && group_ && !updateChainLevel(deltaTime)) {
        return;
    }
    face_.UpdateFace(deltaTime);
}

// The first piece of a group to see a new level flashes and voices it for the whole group; the others
// find the group's level already set. A group that shrank takes its lower level without a flash. A lone
// piece keeps its face as it is: false says the frame's face update is skipped.
bool BlockItem::updateChainLevel(float deltaTime) {
    preGroupId_ = group_->GroupId();
    cnt_ = static_cast<int32_t>(group_->Blocks.size()) + pieceShared().chainDiff;
    if (cnt_ == 1) {
        return false;
    }
    face_.ChangeFaceRandom(deltaTime);
    // With offset 0, a change from 2 to 3, or back from 3 to 2, shows Face3 for a second and then
    // Normal. The old count is kept per piece, so the pieces of a group react in their own
    // updates.
    if (cnt_ != preChain_ && !face_.IsSpecial()) {
        face_.ShowThen(BlockFace::FaceType::Face3, kGrowFaceTime, BlockFace::FaceType::Normal);
    }
    preChain_ = cnt_;
    const int32_t level = puzzleParam ? puzzleParam->GetChainLevel(cnt_) : -1;
    // A missing puzzleParam or a negative level leaves the group's level as it was.
    if (level < 0) {
        return true;
    }
    if (level == 0 && group_->ChainLevel < 0) {
        face_.ChangeCharaFace(BlockFace::FaceType::Normal);
    }
    // Compared before the new level is stored below: going from 0 to 1, the first piece flashes
    // the group and stores 1, and the next finds 1 < 1 false. Falling from 2 to 1 stores 1, so
    // reaching 2 again flashes again.
    if (level >= 1 && group_->ChainLevel < level) {
        playChainEffect(level);
        PlaySoundChain(cnt_);
    }
    group_->ChainLevel = level;
    return true;
}

void BlockItem::playChainEffect(int32_t level) {
    for (BlockItem* piece : group_->Blocks) {
        Extensions::ActionExtension::SafeCall(pieceShared().onPlayChainEffect, piece->GetTransform(), level);
        if (piece->blockParam) {
            piece->brightColor_ = piece->blockParam->GetChainColor(level);
            piece->animTimer_.Set(piece->blockParam->brightTime, false);
        }
    }
}

void BlockItem::bright() {
    if (isBrightened_) {
        return;
    }
    // Blend 0 is GrayColor and blend 1 the chain colour; without a blockParam it stays at 0.
    const float blend = blockParam ? blockParam->brightCurve.Evaluate(animTimer_.RestRate()) : 0.0f;
    setFaceColor(Engine::Color::Lerp(GrayColor, brightColor_, blend));
    isBrightened_ = true;
}

void BlockItem::PlaySoundChain(int32_t chain) const {
    if (!EnableSDEffect() || !puzzleParam) {
        return;
    }
    using Sound = Define::SoundDefine;
    Extensions::ActionExtension::SafeCall(
        ActionPlaySdChara, Sound::ToAcbName(Sound::SoundType::Member, std::to_string(memberId_)),
        puzzleParam->GetChainLevelCueNamePreset(chain), AnimStateReset::EMessageType::eChain, memberId_);
}

// Does nothing before the flash timer has ended, on a piece marked afterDelete_, or for bombs and
// macarons. The alpha is kept, so a piece made translucent for erasing stays translucent.
void BlockItem::HighLight(bool isHighLight) {
    if (!animTimer_.End() || afterDelete_ || !IsNormal()) {
        return;
    }
    const Engine::Color tint = isHighLight ? GrayColor : colorNotHighlight;
    setFaceColor({tint.r, tint.g, tint.b, faceColor_.a});
}

void BlockItem::SetAlpha(float alpha) {
    setFaceColor({faceColor_.r, faceColor_.g, faceColor_.b, alpha});
    sprites.SetTreasureBoxColor(faceColor_);
}

// The colour is stored as well because HighLight and SetAlpha read parts of it back.
void BlockItem::setFaceColor(Engine::Color color) {
    faceColor_ = color;
    sprites.SetFaceColor(color);
}

void BlockItem::SetActivetresureBox(bool shown) {
    tresureBoxShown_ = shown;
    sprites.ShowTreasureBox(shown);
}

void BlockItem::SetUITresureBoxSprite(TresureBoxType type) {
    tresureBoxSprite_ = type;
    sprites.SetTreasureBoxSprite(static_cast<int32_t>(type));
}

void BlockItem::SetSpliteImage() {
    // Reset comes first: a face still marked special would make the check below refuse the new
    // pictures.
    face_.Reset();
    if (memberId_ == InvalidMemberId) {
        return;
    }
    const Engine::Ref<BlockItem> self(this);
    const int32_t member = memberId_;
    // Checked when the pictures arrive: if member 3 was asked for and the piece has since become
    // member 5, a bomb or a macaron, or is gone, the late pictures are dropped.
    const auto waiting = [self, member]() -> BlockItem* {
        BlockItem* piece = self.Get();
        return piece && piece->IsNormal() && piece->memberId_ == member && !piece->face_.IsSpecial()
                   ? piece
                   : nullptr;
    };
    BlockMemberPictures::Load(
        member,
        [waiting](BlockMemberPictures::Faces faces) {
            if (BlockItem* piece = waiting()) {
                piece->face_.SetFaces(std::move(faces), piece->faceChangeTimes);
            }
        },
        [waiting](const std::shared_ptr<Engine::Sprite>& outline) {
            if (BlockItem* piece = waiting()) {
                piece->sprites.SetOutlineSprite(outline);
            }
        });
}

void BlockItem::SetSpliteImage(std::shared_ptr<Engine::Sprite> image,
                               std::shared_ptr<Engine::Sprite> outlineImage) {
    face_.SetSpecial(std::move(image));
    sprites.SetOutlineSprite(std::move(outlineImage));
}

// The face shrinks to the squashed size and returns, one BlockScalingTime each way, so 0.1 s would
// make 0.2 s in all. The callback is moved out of didFinish_ before it is called, so one that
// starts another squash does not have its new callback cleared.
void BlockItem::TweenScaleSprite(std::function<void()> onFinish) {
    didFinish_ = std::move(onFinish);
    if (IsNormal() && !face_.IsSpecial()) {
        face_.ShowThen(BlockFace::FaceType::Normal, kSquashFaceTime, BlockFace::FaceType::Face2);
    }
    StageServices::PlayPreset(Define::SoundDefine::MainPreset::SeCancel);
    Engine::WorldSprite* face = sprites.face.Get();
    // Without a renderer there is nothing to scale, yet the caller still gets its callback.
    if (!face) {
        Extensions::ActionExtension::SafeCall(std::exchange(didFinish_, nullptr));
        return;
    }
    constexpr float rest = BlockDefine::BlockImageScale;
    constexpr float squashed = rest * BlockDefine::BlockScaleFactorTap;
    Engine::TweenOptions options;
    options.time = PuzzleOptions::Current().BlockScalingTime();
    options.ease = Engine::Ease::OutSine;
    // Copied before options gets its onComplete, so the two tweens have separate endings; it must
    // also be complete before the lambda below copies it.
    Engine::TweenOptions back = options;
    Engine::SceneObject* faceObject = face->GetSceneObject();
    back.onComplete = [this] { Extensions::ActionExtension::SafeCall(std::exchange(didFinish_, nullptr)); };
    options.onComplete = [faceObject, back] {
        Engine::Tweens::ScaleTo(faceObject, {rest, rest, faceObject->GetTransform()->LocalScale().z}, back);
    };
    Engine::Tweens::ScaleTo(faceObject, {squashed, squashed, faceObject->GetTransform()->LocalScale().z},
                            options);
}

void BlockItem::ToBig(bool isBig) {
    isBig_ = isBig;
    constexpr float big = BlockDefine::BlockScaleLuckey;
    GetTransform()->SetLocalScale(isBig ? Engine::Vec3{big, big, 1.0f} : normalScale_);
}

void BlockItem::SetBomb(E_BombType type, bool isBig) {
    blockType_ = EBlockType::eBomb;
    bombType_ = type;
    // Type 1 takes sprite 0. Type 0 wraps to the largest size_t and fails the bounds test, as does
    // a type past the list; the sprite then stays as it is.
    const auto kind = static_cast<size_t>(type) - 1;
    if (kind < sprites.bombSprites.size()) {
        sprites.SetFaceSprite(sprites.bombSprites[kind]);
    }
    sprites.SetFaceScale(BlockDefine::BombImageScale);
    isTachable_ = false;
    UtilityCoroutine::Run::WaitFunc(*this, kBombTapDelay, [this] { isTachable_ = true; });
    ToBig(isBig);
}

// Has to come after Init, which would put back the normal collider radius and a changeable face.
void BlockItem::SetMacaron(std::shared_ptr<Engine::Sprite> sprite, bool isBig) {
    memberId_ = MacaronMemberId;
    personalId_ = 0;
    blockType_ = EBlockType::eMacaron;
    durability_ = isBig ? MacaronDefine::BigMacaronDurability : MacaronDefine::MacaronDurability;
    sprites.SetFaceScale(BlockDefine::MacaronImageScale);
    if (auto* collider = GetComponent<Engine::CircleShape>()) {
        collider->SetRadius(BlockDefine::MacaronCollRadius);
    }
    SetSpliteImage(std::move(sprite), nullptr);
    ToBig(isBig);
}

// A radius option of 2 with an expand factor of 1 gives 2, and 3 for a big bomb. Pieces that are
// not bombs have no range.
float BlockItem::GetDetonationRange() const {
    if (!IsBomb()) {
        return 0.0f;
    }
    return PuzzleOptions::Current().BomExplosionRadius() * (isBig_ ? kBigBombRadiusFactor : 1.0f) *
           AppData::BombExpandArea();
}

// Durability counts hits: at 3, the first two calls leave 2 and 1 and just punch the scale, and
// the third ends the piece. At 1 or below the first call ends it. Ending a normal piece takes it
// out of its group's Blocks, so a walk over that list must use a copy.
void BlockItem::Damage(bool skipUpdateMacaron) {
    if (--durability_ >= 1) {
        const float punch = PuzzleOptions::Current().MacaronScale();
        Engine::TweenOptions options;
        options.time = PuzzleOptions::Current().MacaronScaleTime();
        Engine::Tweens::PunchScale(GetSceneObject(), {punch, punch, 0.0f}, options);
        afterDelete_ = false;
        return;
    }
    if (IsMacaron()) {
        endMacaron();
    } else if (IsBomb()) {
        Engine::Destroy(GetSceneObject());
    } else {
        endNormalPiece(skipUpdateMacaron);
    }
}

// The macaron swells for a moment and goes; one that cannot swell (its object no longer active) goes at
// once, so that none is left on the board.
void BlockItem::endMacaron() {
    if (MacaronManager* macarons = MacaronManager::Instance()) {
        macarons->NoticeMacaronDestroy();
    }
    const float swell = PuzzleOptions::Current().MacaronScale();
    Engine::SceneObject* object = GetSceneObject();
    Engine::TweenOptions options;
    options.time = kMacaronEndTime;
    options.onComplete = [object] { Engine::Destroy(object); };
    if (!Engine::Tweens::ScaleTo(object, {swell, swell, GetTransform()->LocalScale().z}, options)) {
        Engine::Destroy(object);
    }
}

void BlockItem::endNormalPiece(bool skipUpdateMacaron) {
    latestHideTime_ = FrameTime::Current().realtime;
    if (Engine::PhysicsBody* body = Body()) {
        body->SetSimulated(false);
    }
    sprites.SetDrawn(false);
    SetHighScoreEfx(false);
    SetInducedEfx(false);
    SetDiffConnectedEfx(false);
    // The local reference keeps the group alive for OnEmpty, as BlockRemove clears group_ and this
    // piece may have been its last holder.
    if (const std::shared_ptr<BlockGroup> group = group_; group && group->BlockRemove(this)) {
        group->OnEmpty();
    }
    // Must follow BlockRemove, which looks up ropes in distanceJoints_ to switch them off.
    for (Engine::DistanceJoint* joint : distanceJoints_) {
        Engine::Destroy(joint);
    }
    distanceJoints_.clear();
    durability_ = 0;
    // reusableBoardPiece hands out pieces in this state alone, so it is set before the piece is
    // queued.
    blockState_ = State::Empty;
    ScenePuzzleObjectManager::Instance().Blocks.push_back(this);
    if (MacaronManager* macarons = MacaronManager::Instance(); macarons && !skipUpdateMacaron) {
        macarons->UpdateCounter(1);
    }
}

// Changes just the piece's side; the caller keeps the group's Blocks in step.
void BlockItem::SetGroup(std::shared_ptr<BlockGroup> group) {
    group_ = std::move(group);
}

// True for a piece with no group or alone in its group; false from two pieces on.
bool BlockItem::HasMultiGroups() const {
    return !group_ || group_->Blocks.size() < 2;
}

void BlockItem::SetPos(float x, float y) {
    GetTransform()->SetLocalPosition({x, y, 0.0f});
    CachePositions();
}

// Distance checks read these copies, so a moved piece counts at its old place until the next
// OnUpdate or SetPos.
void BlockItem::CachePositions() {
    const Engine::Transform* transform = GetTransform();
    localPos_ = transform->LocalPosition();
    pos_ = transform->Position();
}

// Local positions are compared, so the result is meaningful for pieces under the same parent. (0,
// 0) and (3, 4) give 25; z is left out.
float BlockItem::PlanarDistanceSquared(const BlockItem& other) const {
    const float dx = localPos_.x - other.localPos_.x;
    const float dy = localPos_.y - other.localPos_.y;
    return dx * dx + dy * dy;
}

float BlockItem::LinkDistance() {
    return PuzzleOptions::Current().EnableConnectDistance() * AppData::ExpConnectDistance() *
           AppData::ChainDistExpRate();
}

// The test is strict and one-sided: just the other piece's size counts. With a link distance of 1,
// a big other at 1.4 is in reach (1.96 < 2.25) and a normal one is not.
bool BlockItem::IsConnectableRange(const BlockItem& other, float linkDistance) const {
    // An absolute allowance for a big piece, not a factor.
    const float reach = linkDistance + (other.isBig_ ? 0.5f : 0.0f);
    return PlanarDistanceSquared(other) < reach * reach;
}

// For one member the two flags must match, so a piece opened to other members does not link with
// an ordinary one of its own. For different members both flags must be set.
bool BlockItem::IsConnectableType(const BlockItem& other) const {
    if (memberId_ == other.memberId_) {
        return allowDiffTypeConnect_ == other.allowDiffTypeConnect_;
    }
    return allowDiffTypeConnect_ && other.allowDiffTypeConnect_;
}

float BlockItem::ColliderRadius() const {
    const auto* collider = GetComponent<Engine::CircleShape>();
    return collider ? collider->Radius() : 0.0f;
}

Engine::PhysicsBody* BlockItem::Body() const {
    return GetComponent<Engine::PhysicsBody>();
}

// The velocity is cleared first so that the push does not add to earlier motion. Bombs and
// macarons keep their spin.
void BlockItem::AddForce(Engine::Vec2 force, float angularVelocity) {
    Engine::PhysicsBody* body = Body();
    if (!body) {
        return;
    }
    body->SetVelocity({0.0f, 0.0f});
    body->AddForce(force);
    if (IsNormal()) {
        body->SetAngularVelocity(angularVelocity);
    }
}

// Read in place rather than through a list of the object's joints, so that making a link allocates
// nothing once the piece has a switched-off joint to take.
Engine::DistanceJoint* BlockItem::switchedOffJoint() const {
    const auto& components = GetSceneObject()->Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* joint = dynamic_cast<Engine::DistanceJoint*>(it->get());
        if (joint && !joint->Enabled()) {
            return joint;
        }
    }
    return nullptr;
}

// The rope hangs on this piece alone; the target keeps no record of it. Its length is fixed from
// the link distance at this moment and is a maximum, so the pieces may come closer. It is switched
// on last, once set up.
void BlockItem::Connect(BlockItem& target) {
    Engine::DistanceJoint* joint = switchedOffJoint();
    if (!joint) {
        joint = GetSceneObject()->AddComponent<Engine::DistanceJoint>();
    }
    joint->SetEnableCollision(true);
    joint->SetConnectedBody(target.Body());
    joint->SetDistance(LinkDistance() * BlockDefine::BlockLineLengthFactor);
    joint->SetMaxDistanceOnly(true);
    joint->SetEnabled(true);
    distanceJoints_.push_back(joint);
}

// Null drops the ropes this piece holds, not those other pieces hold to it. With a target, the
// rope may hang on either end: if it is not found here, recursive asks the target once, passing
// false so that the two do not call each other for ever. Joints are switched off rather than
// destroyed, so Connect can take them again.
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

}  // namespace Brevant::Scenes::Puzzle
