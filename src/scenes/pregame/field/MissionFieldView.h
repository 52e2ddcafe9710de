/*
 * Declares the field's view, which forwards index and marker calls straight to the curve layout
 * and keeps the effects, reward panel and background turn for itself. Its public references are
 * slots to be filled from outside, and the std::function members let the owner supply background
 * loading, background switching and sound. The layout must be in place before any forwarding call,
 * and Init comes before SetScrollStop. Only the background-loaded flag and the reward card's face
 * are private state.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/StateAnimator.h"
#include "engine/core/Ref.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/defines/SoundDefine.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/FixedScrollRect.h"
#include "scenes/pregame/field/MissionFieldAreaClearView.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::App::PreGame {

// The drawn field: the layout and its scroll area, the clear and next-mission directions, the list
// arrows, the area-reward panel and the turn of the stage background with the scroll.
class MissionFieldView : public Engine::Component {
public:
    using MissionList = CurveLayout::MissionList;
    using Preset = Define::SoundDefine::MainPreset;
    using StageType = Define::GameDefine::StageType;

    void Init();
    void SetMission(MissionList missionList, std::int32_t index);
    void SetScrollStop(bool isStop);
    // The returned length is that of the animator's current state, 0 when there is no animator;
    // hiding the effect again is left to the caller.
    float PlayMissionClear();
    void HideMissionClear();
    float PlayNextMissionEffect();
    void HideNextMissionEffect();
    std::int32_t HideClearText() { return curveLayout->HideClearText(); }
    void ShowClearText(std::int32_t index) { curveLayout->ShowClearText(index); }
    void MoveIndex(std::int32_t index, std::function<void()> finish) {
        curveLayout->MoveIndex(index, std::move(finish));
    }
    void MoveCharaIndex(std::int32_t index) { curveLayout->MoveCharaIndex(index); }
    std::int32_t IndexChara() const { return curveLayout->GetCharaIndex(); }
    bool CheckIndexChara() const { return curveLayout->CheckIndexChara(); }
    // There is one listener: a new one replaces the one before.
    void SetOnChangeIndex(std::function<void(std::int32_t)> onChange) {
        curveLayout->OnChangeIndex = std::move(onChange);
    }
    void CharaIconMove(std::int32_t index, std::function<void()> onFinish);
    // Walks the marker to the index last given to MoveCharaIndex; finish runs after the landing
    // sound.
    void Move(std::function<void()> finish, bool isMoveScroll);
    void SetActiveListArrow(std::int32_t index);
    void CreateBg(std::int32_t musicId, StageType stageType);
    void ChangeMissionBg(bool isChange, std::function<void()> onEnd);
    void ActivityRewardInfo(bool isActivity);
    void SetReward(std::int32_t mstId, const std::string& contents);
    void SetCardReward(std::int32_t cardMstId, const std::string& contents);
    void SetShown(bool isShown);
    void PlayAnimAreaClear(std::function<void()> onFinish);
    // The background's two layers for the content position x, in degrees.
    static float LayerTurn(float x, float speed);

    Engine::Ref<CurveLayout> curveLayout;
    Engine::Ref<FixedScrollRect> fixedScrollRect;
    // Degrees turned per unit of content position. At 0.04 the front layer makes a full turn in
    // 9000 units, and at 0.01 the middle one needs 36000, which gives the depth effect.
    float frontRotSpd = 0.04f;
    float middleRotSpd = 0.01f;
    // The stage background's turning layers and its loading, which the pre-game background owns.
    Engine::Ref<Engine::Transform> bgFront;
    Engine::Ref<Engine::Transform> bgMiddle;
    std::function<void(std::int32_t musicId, StageType stageType)> loadStageBg;
    // Whoever assigns this must see that onEnd gets called, since ChangeMissionBg hands it over
    // and does not call it as well.
    std::function<void(bool isSecret, std::function<void()> onEnd)> switchStageBg;
    Engine::Ref<Engine::SceneObject> objListArrowLeft;
    Engine::Ref<Engine::SceneObject> objListArrowRight;
    Engine::Ref<Engine::StateAnimator> clearDirection;
    Engine::Ref<Engine::StateAnimator> openMissionEffect;
    Engine::Ref<Engine::SceneObject> rewardInfo;
    Engine::Ref<UI::UIImageRootObject> rewardIcon;
    Engine::Ref<Engine::TextWidget> rewardText;
    Engine::Ref<Engine::Transform> transCard;
    Engine::Ref<MissionFieldAreaClearView> areaClearView;
    // SetShown switches only the canvases' drawing, so the objects under them stay active. Null
    // entries are skipped.
    std::vector<Engine::Ref<Engine::Canvas>> hiddenCanvases;
    Engine::Ref<Engine::CanvasHitTest> raycaster;
    std::function<void(Preset)> playSound;

protected:
    void OnDestroy() override;

private:
    void sound(Preset preset) const;
    void turnBackground(Engine::Vec2 content);
    static float stateLength(const Engine::Ref<Engine::StateAnimator>& animator);

    // Set just before the loader is called and not reset, which limits loading to once per view.
    bool bgLoaded = false;
    // The card face kept between calls of SetCardReward for refilling.
    Engine::Ref<UI::CardBasePrefab> cardFace;
};

}  // namespace Brevant::App::PreGame
