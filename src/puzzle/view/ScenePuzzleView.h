#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/defines/SoundDefine.h"
#include "puzzle/stage/AnimStateReset.h"
#include "puzzle/stage/counters/ScoreConductor.h"
#include "puzzle/view/ChainLevelTiers.h"
#include "puzzle/view/EffectManager.h"
#include "puzzle/view/LineData.h"
#include "puzzle/view/PuzzleCallLog.h"
#include "puzzle/view/hud/UIGameMain.h"
#include "puzzle/view/UISupportSkill.h"

namespace Engine {
class ImageWidget;
class Material;
class Sprite;
class StateAnimator;
class Transform;
class WorldLine;
class BoxShape;
}  // namespace Engine

namespace Brevant::App::ClientData {
class Helper;
class Music;
class Unit;
}  // namespace Brevant::App::ClientData

namespace Brevant::Scenes::Puzzle {

class AnimStartDirectionSupport;
class AnimStateSupportMember;
class BlockGroup;
class BlockGroupContainer;
class BlockLine;
class DirectionAnimController;
class PuzzleParameter;
class StageBgView;
class UIPuzzle;

// The puzzle scene's one view. It holds no rule of the game: the stage calls it at fixed moments and
// hands it the events of the play, which it turns into effects, heads-up display updates and the links
// and outlines of the pieces, drawn every frame.
class ScenePuzzleView : public Engine::Component {
public:
    using GameMode = Define::GameDefine::GameMode;
    using StageType = Define::GameDefine::StageType;
    using E_Effect = EffectManager::E_Effect;
    using SkillComponentType = EffectManager::SkillComponentType;
    using ScoreParam = ScoreConductor::stAdditionalScoreParam;
    using Action = std::function<void()>;

    // What a play's set-up hands the view. The mission area is decided from the stage mission item and
    // the mode's own limitation test (the stage mission's, the secret or extra mission's, the tower
    // mission's), asked only when an uncleared item needs it.
    struct InitArgs {
        const MissionItemBase* missionItem = nullptr;
        bool missionItemCleared = false;
        std::function<bool()> isSatisfyLimitation;
        // The event of the current macaron mission, whose picture the event modes show.
        int32_t macaronEventId = 0;
        const App::ClientData::Music* music = nullptr;
        GameMode gameMode = GameMode::None;
        std::vector<int32_t> memberIds;
        StageType stageType = StageType::Normal;
        std::vector<int32_t> targetMemberIds;
        const App::ClientData::Unit* unit = nullptr;
        const App::ClientData::Helper* helper = nullptr;
    };

    struct VoicePlay {
        std::string voiceBank;
        Define::SoundDefine::VoiceCuePreset cue{};
        AnimStateReset::EMessageType message{};
        int32_t memberId = 0;
    };

    // Asks for an event's picture and calls back once with it, or with none.
    using EventPictureLoader =
        std::function<void(int32_t eventId, std::function<void(const std::shared_ptr<Engine::Sprite>&)>)>;

    ScenePuzzleView();

    // Scene references, set when the scene is built. The tuning table is checked when it is set.
    void SetPuzzleParam(std::shared_ptr<const PuzzleParameter> table);
    Engine::Ref<UIGameMain> _mainUI;
    Engine::Ref<UIPuzzle> _puzzleUI;
    Engine::Ref<StageBgView> _stageBg;
    Engine::Ref<UISupportSkill> _supportSkillUI;
    Engine::Ref<EffectManager> _effectManager;
    Engine::Ref<Engine::Transform> _lightSphereTrans;
    Engine::Ref<Engine::Transform> _lightMacaronBonusGuageTrans;
    Engine::Ref<Engine::Transform> _lightSphereCenterTrans;
    Engine::Ref<Engine::SceneObject> _DirectionAnimator;
    Engine::Ref<AnimStartDirectionSupport> _suportAnimator;
    Engine::Ref<Engine::Transform> _lineObjTrans;
    std::shared_ptr<Engine::Material> _lineMaterial;
    // The event modes' picture; the asset manager's event-picture loader unless replaced.
    EventPictureLoader loadEventPicture;

    // Set-up of a play, in this order.
    void Init(const InitArgs& args);
    void SetLeaderTypeSprite(int32_t memberId);
    void SetSuppoCharaImage(int32_t support1Group, int32_t support2Group, int32_t support1MemberId,
                            int32_t support2MemberId);
    void SetMemberToSupportSkillUI(const App::ClientData::Unit* unit, const App::ClientData::Helper* helper);

    // Effects; each does nothing without an effect manager.
    void EffectEmit(E_Effect effect, Engine::Vec3 position, Engine::Transform* parent, bool bySkill,
                    const Action& didAct);
    void LightMacaronBonusEffectEmit(Engine::Vec3 position);
    // A light sphere from an erased group to the skill meter (the leader's pieces) or the fever meter.
    void LightSphereEffectEmit(bool isLeader, Engine::Vec3 position, int32_t erased);
    void CoinEffectEmit(Engine::Vec3 position);
    // The score pop-up and the counter the score goes to: showtime's own while the score is showtime's.
    void CreateScoreDirection(const ScoreParam& param);
    void ChainEffectEmit(E_Effect effect, const ScoreParam& param);
    void EffectSkillBoot(SkillComponentType type, int32_t level, const Action& didAct);
    void DisplaySkillName(const std::string& text);
    void HideSkillName();
    void PlaySpecialSkill(SkillComponentType type, int32_t level, const Action& onEndIntro);

    // Forwards to the heads-up display and the stage background.
    void SetTimerValue(float rate, float fullTime);
    // Disables the help button once less than a second is left; it never enables it again.
    void SetTutorialButtonInteractable(float rate, float fullTime);
    void UpdateFeverMeater(float value, bool isFever);
    void UpdateSkillMeater(float value, int64_t maximum);
    void UpdateCoins(int32_t coins);
    void UpdateComboCount(int32_t combo);
    void UpdateMissionDisp(const MissionItemBase* item);
    void SetFeverMode(bool isFever);
    void ShowTimeUpLight(float remainingSeconds);
    void HideCountdown();
    void SetActiveEncoreButton(bool active);
    void SetFreeTextForMissionArea(const std::string& text, TextAnchor anchor, int32_t fontSize);
    void SwitchUIColorDark(bool dark);
    void SetSupportSkillUIAnimation(int32_t iconPosition, int32_t displayPosition,
                                    UISupportSkill::AnimationState state);
    void PackingSupportSkillUIIcon(int32_t iconPosition, int32_t displayPosition);
    void PlayAnimMacaronGuageMax();
    bool IsBeginSupportAnimEnd() const;
    DirectionAnimController* GetDirectionAnimCom() const { return directionAnimCom.Get(); }
    void OnBtnSkill(const Action& onEnd);
    void Dispose();

    // Directions, the small character's voices and animations and the support members' icons. Each
    // request is also kept, in order, in Calls(); the voices started in Played().
    void PlayDirectionAnimReadyGo(bool isEncore, const Action& onEnd);
    void PlayDirectionAnimTimeUp(const Action& onEnd);
    void PlayDirectionAnimLastBonus(const Action& onEnd);
    void HideDirectionAnim();
    // A second picture does not replace the first, but still waits a clip's length.
    void LastBonusSpotAnimation(const std::shared_ptr<Engine::Sprite>& picture, const Action& onEnd);
    // Dropped whole, the voice too, while a voice plays or the small character reacts; asked for all the
    // same in Calls().
    void PlayVoiceAndAnimation(const std::string& voiceBank, Define::SoundDefine::VoiceCuePreset cue,
                               AnimStateReset::EMessageType message, int32_t memberId);
    // Member 0 is the team's leader.
    void PlaySdCharAnim(AnimStateReset::EMessageType message, int32_t memberId, bool forced);
    void SetSdCharImage(int32_t memberId, AnimStateReset::EMessageType message, bool forced);
    // The leader with the partner at the position: 1 and 2 the supports, 3 the lent member.
    void PlaySdCharCrossVoiceAnim(int32_t subPosition, int32_t memberId);
    void SetSdCharImageCrossVoice(int32_t leaderMemberId, int32_t partnerMemberId);
    bool isPlayingNormal() const;
    bool isPlayingCrossVoice() const;
    void SetSupportSkillSdCharaAnimation(int32_t position, UISupportSkill::AnimationState state);
    const std::vector<VoicePlay>& Played() const { return played_; }
    const PuzzleCallLog& Calls() const { return calls_; }

    // Scene references of the directions and the small character.
    Engine::Ref<Engine::StateAnimator> _lastBonusAnim;
    Engine::Ref<Engine::ImageWidget> _lastBonusCharSprite;
    Engine::Ref<AnimStateReset> _sdCharObj;
    Engine::Ref<AnimStateSupportMember> supportIconObj;
    // A member's small-character picture; the asset manager's loader unless replaced.
    using SdCharaLoader =
        std::function<void(int32_t memberId, std::function<void(const std::shared_ptr<Engine::Sprite>&)>)>;
    SdCharaLoader loadSdCharaPicture;

    // The links and outlines of the pieces, each frame, in this order.
    void DrawChainLine(const BlockGroupContainer& groups);
    void DrawBlockEdge(const BlockGroupContainer& groups);
    // Destroys every line made so far, for a full reset.
    void DeleteChainLine();

    // The tier lookups of a group of `pieces`.
    int32_t calcChainCountBySkillAndItem(int32_t pieces) const;
    float getLineTexPos(int32_t pieces) const;
    float getEdgeLineTexPos(int32_t pieces) const;
    float getEdgeLineSize(int32_t pieces) const;

    const std::vector<LineData>& LineDataList() const { return _lineDataList; }
    bool IsChainItemUse() const { return _isChainItemUse; }
    bool IsFever() const { return _isFever; }

private:
    static constexpr size_t kLinePoolCapacity = 512;

    void setMissionArea(const InitArgs& args);
    void showMissionArea(const InitArgs& args);
    void showEventPicture(int32_t eventId);
    // A new pooled line, at the end of the list.
    LineData& addLine(int32_t linkIndex);
    // What every link of one group is drawn with.
    struct LinkLook {
        float texPos;
        float width;
        // A deleting group keeps the colours its lines had.
        bool recolour;
    };
    void layLine(LineData& entry, const BlockLine& link, const LinkLook& look);
    void placeTrigger(const LineData& entry, const BlockLine& link) const;

    std::shared_ptr<const PuzzleParameter> puzzleParam;
    ChainLevelTiers tiers_;
    // Scratch of the link pass.
    int32_t countLineRender = 0;
    int32_t counterLine = 0;
    Engine::Vec3 posA;
    Engine::Vec3 posB;
    Engine::Vec3 pointMiddle;
    std::vector<LineData> _lineDataList;
    bool _isFever = false;
    bool _isChainItemUse = false;
    // Plays the direction's state from its start (all but the first of a play) and runs the end
    // action once the state has played through.
    Engine::Routine directionRoutine(std::string stateName, Action onEnd);
    Engine::Routine lastBonusWait(Action onEnd);
    Engine::StateAnimator* directionAnimator() const;
    int32_t leaderMemberId() const;

    Engine::Ref<DirectionAnimController> directionAnimCom;
    bool _isFirstBoot = true;
    const App::ClientData::Unit* unit_ = nullptr;
    std::vector<VoicePlay> played_;
    PuzzleCallLog calls_;
};

}  // namespace Brevant::Scenes::Puzzle
