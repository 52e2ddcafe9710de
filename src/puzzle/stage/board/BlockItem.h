#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"
#include "foundation/records/EnumNames.h"
#include "puzzle/stage/AnimStateReset.h"
#include "puzzle/stage/board/BlockFace.h"
#include "puzzle/stage/board/BlockSprites.h"
#include "puzzle/stage/input/TouchStatus.h"
#include "puzzle/stage/timers/GameTimer.h"

namespace Engine {
class DistanceJoint;
class Sprite;
class PhysicsBody;
class Template;
class Transform;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class BlockGroup;
class BlockParameter;
class PuzzleParameter;

// One piece on the board: a normal piece of a member, a bomb or a macaron, with its group, its cached
// positions, the two link tests and the rope joints that hold it to its linked neighbours, the flash and
// chain voice of a new chain level, its highlight, its drawn parts and their tweens, and its end
// (`Damage`).
// The board steps its pieces itself, in its order and with its frame time, so the piece's step hides
// the engine's per-frame hook on purpose and the engine never steps a piece.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
class BlockItem : public Engine::Component {
public:
    enum class EBlockType : int32_t { eNormal = 0, eBomb = 1, eMacaron = 2, eMax = 3 };
    enum class E_BombType : int32_t { eNon = 0, eNormal = 1, eCoin = 2, eTime = 3, eScore = 4, eMax = 5 };
    enum class State : int32_t { Empty = 0, Reserved = 1, Delete = 2 };
    // Which overlay a treasure piece shows.
    enum class TresureBoxType : int32_t { EventTower = 0, Mission = 1 };

    // What the erase effects of one erased piece need: where it was, whether coins fly, whose it was and
    // how many pieces went in that erase.
    struct stDelParms {
        stDelParms(Engine::Vec3 position, bool coinEmit, int32_t memberId, int32_t delCount)
            : position(position), coinEmit(coinEmit), memberId(memberId), delCount(delCount) {}
        Engine::Vec3 position;
        bool coinEmit;
        int32_t memberId;
        int32_t delCount;
    };

    using SdCharaFunc =
        std::function<void(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                           AnimStateReset::EMessageType message, int32_t memberId)>;
    using ChainEffectFunc = std::function<void(Engine::Transform* piece, int32_t chainLevel)>;
    using MarkEffectFunc = std::function<void(Engine::Transform* piece, bool on)>;

    // The member id of a piece made without a member.
    static constexpr int32_t InvalidMemberId = -1;
    static constexpr int32_t MacaronMemberId = 2147483647;
    static constexpr Engine::Color GrayColor{0.5f, 0.5f, 0.5f, 1.0f};

    using TapFunc = std::function<void(BlockItem&)>;
    // A member's score by member id, as the play's team gives it.
    using MemberScoreFunc = std::function<int32_t(int32_t memberId)>;
    // A member's character by member id.
    using MemberPersonalFunc = std::function<int32_t(int32_t memberId)>;

    // What a piece is worth without a member's score, and its skill-gauge value before a conversion.
    static constexpr int32_t DefaultBaseScore = 100;
    static constexpr int32_t DefaultSkillValue = 1000;
    static constexpr float HighScoreBlockRate = 3.0f;

    BlockItem();

    // A ready piece of the member (InvalidMemberId for none) at the board-local point under the parent:
    // a normal piece from the reuse queue when one has waited long enough, else a new one from the
    // template. A template that holds no piece is an error naming it, and no piece is made.
    static BlockItem* Create(int32_t memberId, const Engine::Template& tmpl, Engine::Transform* parent,
                             Engine::Vec2 pos, bool isNormalBlock, TapFunc onBlockTap,
                             SdCharaFunc charaSdAnim);
    // A fresh life for the piece.
    void Init(int32_t memberId);
    int32_t ID() const { return id_; }
    const TapFunc& OnBlockTap() const { return onBlockTap_; }
    // A short tap on the piece, as its touch tracker tells it from a long press, calls `onTap` with it.
    void EntryEvent(TapFunc onTap);
    TouchStatus& Touch() { return touchStatus_; }

    // Chain voices play only while this is on.
    static bool EnableSDEffect();
    static void SetEnableSDEffect(bool enable);
    // Asks the presentation for the chain flare on a piece.
    static ChainEffectFunc& OnPlayChainEffect();
    // Ask the presentation to show or hide the induced-explosion, high-score and different-member-link
    // marks on a piece.
    static MarkEffectFunc& OnPlayInducedEffect();
    static MarkEffectFunc& OnPlayHighScoreEffect();
    static MarkEffectFunc& OnPlayDiffConnectedEffect();
    // Where a piece's base score comes from; the play binds it to its members. Unbound, or in the skill
    // preview, every piece is worth DefaultBaseScore.
    static MemberScoreFunc& MemberScore();
    // Where a piece's character comes from; the play binds it to its members. Unbound, a piece has none (0).
    static MemberPersonalFunc& MemberPersonal();
    // Once a board frame before the pieces: with the bomb-up item chain levels are judged a piece higher.
    static void Update();

    std::shared_ptr<const PuzzleParameter> puzzleParam;
    std::shared_ptr<const BlockParameter> blockParam;
    SdCharaFunc ActionPlaySdChara;
    // Tint of a piece whose group a tap cannot erase: the template's tint of plays other than score
    // attack, or of score attack plays, as the play's set-up chooses.
    Engine::Color colorNotHighlight = Engine::Color::White();
    Engine::Color colorNotHighlightTest1 = Engine::Color::White();
    Engine::Color colorNotHighlightTest2 = Engine::Color::White();
    // The drawn parts and the idle face-change bounds, as the piece's template gives them.
    BlockSprites sprites;
    BlockFace::ChangeTimes faceChangeTimes;

    // One board frame: age, cached positions, the group's flash, and a new chain level's flash and voice.
    void OnUpdate(float deltaTime);
    void ClearBrightened() { isBrightened_ = false; }
    void HighLight(bool isHighLight);
    Engine::Color FaceColor() const { return faceColor_; }
    BlockFace& Face() { return face_; }
    const BlockFace& Face() const { return face_; }

    // The member's face set (or its one face) and outline, as they arrive; the face changes again. A
    // piece erased, given another member or a fixed picture before they arrive takes none of them.
    void SetSpliteImage();
    // Fixed pictures in place of the member's: the face no longer changes. No outline picture leaves
    // the outline empty.
    void SetSpliteImage(std::shared_ptr<Engine::Sprite> image, std::shared_ptr<Engine::Sprite> outlineImage);
    // What the outline material reads; the presentation sets it per chain level.
    void SetEdge(float texPos, float size) { sprites.SetEdge(texPos, size); }
    // The piece draws at the order of its member among those in use.
    void SetSortingGroupOrder(int32_t order) { sprites.SetSortingGroupOrder(order); }
    // The squash of a tap that erases nothing: the face shrinks and springs back, then onFinish runs.
    void TweenScaleSprite(std::function<void()> onFinish);
    void SetInducedEfx(bool on);
    void SetHighScoreEfx(bool on);
    void SetDiffConnectedEfx(bool on);

    void SetBomb(E_BombType type, bool isBig);
    void SetMacaron(std::shared_ptr<Engine::Sprite> sprite, bool isBig);
    E_BombType BombType() const { return bombType_; }
    // A bomb's explosion radius: half again for a big one, times the play's bomb area; 0 for the rest.
    float GetDetonationRange() const;
    int32_t Durability() const { return durability_; }
    bool EnableDestroy() const { return durability_ == 1; }
    // One hit. A normal piece that ends leaves its group, loses its ropes and goes hidden to the reuse
    // queue, and counts toward the next macaron unless told to skip it.
    void Damage(bool skipUpdateMacaron);
    double LatestHideTime() const { return latestHideTime_; }
    bool IsTachable() const { return isTachable_; }
    void SetIsTachable(bool tachable) { isTachable_ = tachable; }
    bool AfterDelete() const { return afterDelete_; }
    void SetAfterDelete(bool afterDelete) { afterDelete_ = afterDelete; }
    float LiveTime() const { return liveTime_; }
    // Old enough for a skill's auto-erase: the age of its block parameter, or that age's default.
    bool CanAutoDelete() const;
    // Erased by a skill's auto-erase, so the play scores it alone.
    bool AutoDeleted() const { return autoDeleted_; }
    void SetAutoDeleted(bool autoDeleted) { autoDeleted_ = autoDeleted; }
    int32_t BaseScore() const { return baseScore_; }
    int32_t AddSkillValue() const { return addSkillValue_; }
    // Converted by a type-change skill as a compatible piece: it feeds the gauge but not the leader's
    // chain bonus.
    bool IsCompatible() const { return isCompatible_; }
    // A type-change skill turns the piece into one of another member, worth three times its score when
    // `isHighScore`; the special face goes and the outline takes the first level's edge.
    void ChangeType(int32_t toMember, bool isHighScore, int32_t skillValue, bool isCompatible);
    // A piece whose tap or erase sets off an induced explosion around it, of its own radius.
    bool HasCausingExpAttr() const { return hasCausingExpAttr_; }
    void SetHasCausingExpAttr(bool has) { hasCausingExpAttr_ = has; }
    // A bomb an induced explosion may take in.
    bool IsBombCausing() const { return isBombCausing_; }
    void SetIsBombCausing(bool causing) { isBombCausing_ = causing; }
    float CausingRangeRadius() const { return causingRangeRadius_; }
    void SetCausingRangeRadius(float radius) { causingRangeRadius_ = radius; }
    int32_t PreGroupId() const { return preGroupId_; }

    EBlockType BlockType() const { return blockType_; }
    void SetBlockType(EBlockType type) { blockType_ = type; }
    bool IsBomb() const { return blockType_ == EBlockType::eBomb; }
    bool IsMacaron() const { return blockType_ == EBlockType::eMacaron; }
    bool IsNormal() const { return blockType_ == EBlockType::eNormal; }
    bool IsBig() const { return isBig_; }
    // Scales the whole piece, collider included.
    void ToBig(bool isBig);
    int32_t MemberID() const { return memberId_; }
    // The character of the member the piece shows; 0 for none.
    int32_t PersonalID() const { return personalId_; }
    void SetMemberID(int32_t memberId) { memberId_ = memberId; }
    bool AllowDiffTypeConnect() const { return allowDiffTypeConnect_; }
    void SetAllowDiffTypeConnect(bool allow) { allowDiffTypeConnect_ = allow; }
    // What a skill's conversion gives a piece, with the induced explosion above; a fresh life clears it.
    bool HasHighScoreAttr() const { return hasHighScoreAttr_; }
    void SetHasHighScoreAttr(bool on) { hasHighScoreAttr_ = on; }
    // The collider's own radius, before the piece's scale; 0 without a collider.
    float ColliderRadius() const;
    State BlockState() const { return blockState_; }
    void SetBlockState(State state) { blockState_ = state; }
    bool IsProcessing() const { return blockState_ != State::Empty; }
    float Alpha() const { return faceColor_.a; }
    // The face keeps its colour and takes the alpha; the treasure overlay takes the face's colour.
    void SetAlpha(float alpha);

    bool IsTreasureBoxKibbo() const { return isTreasureBoxKibbo_; }
    void SetIsTreasureBoxKibbo(bool treasure) { isTreasureBoxKibbo_ = treasure; }
    int32_t TreasureId() const { return treasureId_; }
    void SetTreasureId(int32_t id) { treasureId_ = id; }
    bool IsTresureBoxShown() const { return tresureBoxShown_; }
    void SetActivetresureBox(bool shown);
    TresureBoxType TresureBoxSprite() const { return tresureBoxSprite_; }
    void SetUITresureBoxSprite(TresureBoxType type);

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
    bool IsConnectableRange(const BlockItem& other) const {
        return IsConnectableRange(other, LinkDistance());
    }
    // The same with the play's link distance read once for a whole pass.
    bool IsConnectableRange(const BlockItem& other, float linkDistance) const;
    // The play's link distance: the option's, times the board freeze's and the support skill's factors.
    static float LinkDistance();
    // Pieces of one member link when both or neither may link across members; of two members only when
    // both may.
    bool IsConnectableType(const BlockItem& other) const;

    Engine::PhysicsBody* Body() const;
    // A push from standstill, so every piece of one fan push moves by its own force alone; only a
    // normal piece is set spinning (degrees per second), bombs and macarons keep their turn.
    void AddForce(Engine::Vec2 force, float angularVelocity);
    // A rope toward the target's body, on a switched-off joint of this piece when there is one.
    void Connect(BlockItem& target);
    // Without a target every joint of this piece is switched off. With one, the first joint toward it
    // is; when there is none and `recursive`, the target's joint toward this piece is.
    void Disconnect(BlockItem* target, bool recursive);
    const std::vector<Engine::DistanceJoint*>& DistanceJoints() const { return distanceJoints_; }

private:
    Engine::DistanceJoint* switchedOffJoint() const;
    bool updateChainLevel(float deltaTime);
    void playChainEffect(int32_t level);
    void bright();
    void PlaySoundChain(int32_t chain) const;
    void endNormalPiece(bool skipUpdateMacaron);
    void endMacaron();
    void setFaceColor(Engine::Color color);
    void setMemberInfo(int32_t memberId, bool isHighScore);

    EBlockType blockType_ = EBlockType::eNormal;
    std::shared_ptr<BlockGroup> group_;
    State blockState_ = State::Empty;
    int32_t memberId_ = -1;
    int32_t personalId_ = 0;
    int32_t id_ = -1;
    TapFunc onBlockTap_;
    TouchStatus touchStatus_;
    Engine::Vec3 pos_;
    Engine::Vec3 localPos_;
    Engine::Color faceColor_ = GrayColor;
    Engine::Color brightColor_ = GrayColor;
    bool isBrightened_ = false;
    GameTimer animTimer_{0.0f};
    E_BombType bombType_ = E_BombType::eMax;
    int32_t durability_ = 0;
    // Kept as the clock's own double: rounded to a float, a reuse 0.1 s later fell one frame earlier or
    // later as the clock read, and a replayed play parted from its record at a refill.
    double latestHideTime_ = -1.0;
    float liveTime_ = 0.0f;
    int32_t cnt_ = 0;
    int32_t preChain_ = 0;
    int32_t preGroupId_ = -1;
    bool isTachable_ = true;
    bool afterDelete_ = false;
    bool hasCausingExpAttr_ = false;
    bool isBombCausing_ = false;
    float causingRangeRadius_ = 0.0f;
    Engine::Vec3 normalScale_;
    bool isBig_ = false;
    bool allowDiffTypeConnect_ = false;
    bool hasHighScoreAttr_ = false;
    bool autoDeleted_ = false;
    bool isCompatible_ = false;
    int32_t baseScore_ = DefaultBaseScore;
    int32_t addSkillValue_ = DefaultSkillValue;
    bool isTreasureBoxKibbo_ = false;
    int32_t treasureId_ = -1;
    bool tresureBoxShown_ = false;
    TresureBoxType tresureBoxSprite_ = TresureBoxType::EventTower;
    std::vector<Engine::DistanceJoint*> distanceJoints_;
    BlockFace face_;
    std::function<void()> didFinish_;
};
#pragma GCC diagnostic pop

}  // namespace Brevant::Scenes::Puzzle

SOLVANE_ENUM_NAMES(Brevant::Scenes::Puzzle::BlockItem::E_BombType, eNon, eNormal, eCoin, eTime, eScore, eMax);
