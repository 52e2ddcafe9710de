#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "scenes/result/missions/UIMissionMusic.h"
#include "scenes/result/missions/UIMissionSecret.h"
#include "scenes/result/missions/UIMissionsModel.h"
#include "scenes/result/missions/UIScoreAttack.h"
#include "scenes/result/events/UIEventMacaron.h"
#include "scenes/result/events/UIEventMacaronBonusStage.h"
#include "scenes/result/events/UIEventTower.h"
#include "ui/controllers/UIView.h"

namespace Brevant::Scenes::GameResult::Missions {

// The missions page: places the widget of the play's mode and drives its entry, progress and clear,
// then shows the close button; on close moves the widget out (and the treasure panel in, when the
// play found treasure, for one more close).
class UIMissionsView : public UI::UIView {
public:
    using Action = std::function<void()>;
    using Mode = Define::GameDefine::GameMode;
    static constexpr float addRightOutPosX = 1000.0f;
    static constexpr float TweenMoveOutWait = 0.3f;

    void Init(std::shared_ptr<UIMissionsModel> model);
    // Hands the callback to the placed stage or secret widget.
    void OnEndStarAnim(Action callback);
    bool IsNotifyEndAnim() const { return static_cast<bool>(stageWidget()); }
    void SkipAnim();
    void MoveOut(Action onEnd);
    bool IsTweening() const { return isTweening; }
    // The placed stage or secret widget, whichever kind it is.
    UI::GameResult::UIMissionMusic* stageWidget() const;

    Engine::Ref<Engine::SceneObject> hideTarget;
    std::shared_ptr<Engine::Template> missionMusicPrefab;
    std::shared_ptr<Engine::Template> missionSecretPrefab;
    std::shared_ptr<Engine::Template> scoreAttackPrefab;
    std::shared_ptr<Engine::Template> eventMacaronPrefab;
    std::shared_ptr<Engine::Template> eventTowerPrefab;
    std::shared_ptr<Engine::Template> eventMacaronBonusStagePrefab;
    Engine::Ref<Engine::Transform> missionsGroup;

    Engine::Ref<UI::GameResult::UIMissionMusic> missionMusic;
    Engine::Ref<UI::GameResult::UIMissionSecret> missionSecret;
    Engine::Ref<UI::GameResult::UIScoreAttack> scoreAttack;
    Engine::Ref<UIEventMacaron> eventMacaron;
    Engine::Ref<UIEventMacaronBonusStage> eventMacaronBonusStage;
    Engine::Ref<UIEventTower> eventTower;
    Engine::Ref<Engine::SceneObject> instMissionMusic;

protected:
    void OnDestroy() override;

private:
    bool isStageMode() const;
    // The play did not newly clear its mission, and the mode's mission was complete already.
    bool isAllCleardTargetMission() const;
    bool hasTreasure() const;
    void placeStageWidget(const std::shared_ptr<Engine::Template>& prefab);
    void initMissionTresure(UI::GameResult::UIMissionBase& widget) const;
    void actionMission();
    void actionStage(UI::GameResult::UIMissionMusic& widget);
    void actionScoreAttack();
    // The event widgets: placed and filled by mode, then their chains.
    void placeEventWidget();
    void actionEvent();
    void openTowerClearRewards();
    bool hasTowerTreasure() const;
    void checkNextPage();
    Action checkNextPageAction();
    static Engine::Routine moveOutAfterWait(Engine::Ref<UIMissionsView> self, Action onEnd);

    std::shared_ptr<UIMissionsModel> model;
    bool isTweening = false;
};

}  // namespace Brevant::Scenes::GameResult::Missions
