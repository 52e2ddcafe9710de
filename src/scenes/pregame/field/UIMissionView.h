#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "player/missions/MissionBase.h"
#include "scenes/pregame/field/OnShotProgress.h"
#include "scenes/pregame/field/PeriodProgress.h"
#include "ui/tweeners/UITweenerSlide.h"
#include "ui/widgets/UIRewardIcon.h"

namespace Brevant::App::PreGame {

// The mission card above the field: the focused mission's description, its reward and its progress,
// as a bar for missions counted over all plays or as a line for those met within one play.
class UIMissionView : public Engine::Component {
public:
    using MissionBase = ClientData::Mission::MissionBase;

    // Nothing for no mission.
    void SetMission(const std::shared_ptr<MissionBase>& mission);
    void Display();
    void Hide(std::function<void()> onEnd);
    void AnimationInSkip();
    void MissionNotOpenActivity(bool activity);
    void BgMissionActivity(bool activity);
    void SetCompletedMission();

    Engine::Ref<UI::UITweenerSlide> moveAnimation;
    Engine::Ref<Engine::OpacityGroup> moveGroup;
    Engine::Ref<Engine::TextWidget> description;
    PeriodProgress progressPeriod;
    OnShotProgress progressOneShot;
    Engine::Ref<Engine::SceneObject> clearTextObject;
    Engine::Ref<Engine::SceneObject> completeImage;
    Engine::Ref<UI::UIRewardIcon> rewardIcon;
    Engine::Ref<Engine::SceneObject> bgMission;
    Engine::Ref<Engine::SceneObject> missionNotOpen;
    Engine::Ref<Engine::SceneObject> openMissionGroup;
};

}  // namespace Brevant::App::PreGame
