#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "foundation/defines/GameDefine.h"
#include "framework/navigation/SceneArgs.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "network/wire/DorroResError.h"
#include "player/missions/Missions.h"
#include "player/stages/Music.h"
#include "scenes/events/shared/macaron/MacaronPageState.h"
#include "scenes/pregame/ScenePreGameArgs.h"
#include "services/basic/GetBasicDataAfterPuzzle.h"
#include "services/boost/FollowerBoostMessages.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Puzzle {
class ScenePuzzleArgs;
}
namespace Brevant::Scenes::Events {
class UIEventMacaronController;
}  // namespace Brevant::Scenes::Events
namespace Brevant::Scenes::PreGame::Event::Tower {
class SceneEventTowerController;
}  // namespace Brevant::Scenes::PreGame::Event::Tower

namespace Brevant::App::PreGame {

class CurveLayout;
class MissionChallengeUnits;
class MissionFieldController;
class ScenePreGameFieldNavigation;
class PuzzleItem;
class ScenePreGameTeamListController;
class ScenePreGameLogic;
class ScenePreGameStartFlow;
class ScenePreGameView;
class UIPreGameController;

// The pre-game screen, between home and the puzzle: it opens the panel its arguments name (the mission
// field, the score attack, an event page or team editing), plays the arrival of the last play, turns a
// challenge into the start menu and a start press into the switch to the puzzle, and leads back home.
class ScenePreGameController
    : public Core::Scene::SceneBaseController<ScenePreGameLogic, Core::Scene::SceneBaseView> {
public:
    using Args = ScenePreGameArgs;
    using Action = std::function<void()>;
    using PuzzleArgs = Scenes::Puzzle::ScenePuzzleArgs;

    static constexpr const char* SceneName = "ScenePreGame";
    // Spots on one page of the mission field.
    static constexpr std::int32_t SpotsPerPage = 20;
    // Told when a start has no helper to play with.
    static constexpr const char* NoHelperNotice = "PreGame_NoHelper";
    // How long after the field's move to a spot the start menu opens.
    static constexpr float JumpSettleSeconds = 0.3f;

    // The panels.
    void openPreGame(bool isReturnEdit);
    void openScoreAttack(bool isReturnEdit);
    void openEventPage(bool isReturnEdit);
    void OpenEventTower(bool isReturnEdit);
    void openUnitEdit();
    void OnOpenUnitEdit(std::int32_t team) {
        static_cast<void>(team);
        openUnitEdit();
    }

    // First visits and the titles earned by the last play.
    void showNormalMissionPopup();
    void showScoreAttackPopup();
    void showEventPopup();
    void OpenGetUserTitlesPopup(Action onFinish);
    void openGetUserTitlesPopup();

    // The road to the puzzle: the challenge opens the start menu, the start press runs the start flow.
    void OnChallenge(std::int32_t tapMissionIndex);
    void onChallengeCheckMode();
    void setChallengeMode();
    void OnPuzzleStart();
    void checkSelectItemBoost();

    // The field's secret missions; the switch button and the arrival after a secret play.
    void OnSecretMission();
    void changeSecretView(Action onEndChange);

    void OnBack();
    void logout();
    // Whether the field takes taps, and whether the start menu shows its item strip.
    bool isFieldEnabled() const;
    bool hasItemStrip() const;

    // The start menu's helper, team and boost items, and the cheering boost.
    void OnHelperSelect();
    void setTeamList();
    // A tap on an item of the bar: toggled when it can be paid for one way or another.
    void onTapItem(const PuzzleItem& item);
    void puzzleItemSwitch(const PuzzleItem& item);
    void resetPuzzleItemSelected();
    void OnClickExpBoost();
    void setFollowerBoostText(const Data::TypeMap::FollowerBoost::GetFollowerBoostCountRes& answer);

    // What the event pages ask of the screen, and the screen's small buttons.
    void SetActiveChanceTime(bool isActive);
    void SetActiveMacaronBonusStage();
    void onEventMacaronClear();
    void onClickGacha();
    void OnPlayGuide();
    void OnClickHelp();
    void OnGame();
    void OnDebugPanel();

    const std::shared_ptr<Args>& Arguments() const { return arguments; }
    std::int32_t SelectId() const { return selectId; }
    // The screen's logic: the helper and the item selection of the coming play.
    ScenePreGameLogic& Logic() const { return *scene; }

    Engine::Ref<MissionFieldController> missionField;
    Engine::Ref<UIPreGameController> preGameController;
    Engine::Ref<MissionChallengeUnits> missionChallengeUnits;
    Engine::Ref<Engine::SceneObject> teamListBlock;
    Engine::Ref<CurveLayout> curveLayout;
    Engine::Ref<Engine::Canvas> canvasBtnBack;
    Engine::Ref<UI::UIButton> uiBtnBack;
    std::shared_ptr<Args> arguments;
    Engine::Ref<Engine::Camera> sceneMainCamera;
    Engine::Ref<ScenePreGameView> view;
    Engine::Ref<Scenes::Events::UIEventMacaronController> uiMacaronController;
    Engine::Ref<Scenes::PreGame::Event::Tower::SceneEventTowerController> eventTowerController;
    // Team editing while it is open.
    Engine::Ref<Engine::SceneObject> teamEditPage;
    // The mission field's switches between the stage's secret and normal missions.
    Engine::Ref<Engine::SceneObject> secretMissionButton;
    Engine::Ref<Engine::SceneObject> musicMissionButton;
    // What the screen does on the mission field; made when the scene is given its arguments.
    const std::shared_ptr<ScenePreGameFieldNavigation>& FieldNavigation() const { return fieldNavigation; }
    Engine::Ref<ScenePreGameTeamListController> teamListController;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) override;
    // The device back key does nothing on this screen.
    void onBackKey() override {}
    void OnDestroy() override;

private:
    Engine::Ref<ScenePreGameController> self() { return Engine::Ref<ScenePreGameController>(this); }
    static Engine::Routine loadAssetBundle(Engine::Ref<ScenePreGameController> self, Action finish);
    static Engine::Routine afterJump(Engine::Ref<ScenePreGameController> self);
    void openReplayConfirmation();
    void cacheChosenMission();
    void showFollowerBoost();
    void playArrival();
    void openCurtainAndPlayClear();
    void onEndUnitEdit();
    void returnFromUnitEdit();
    void setBackButton(bool enable);
    void initBoostItemView();
    void setupChanceTime();
    void onChanceTimeStart();
    // The macaron page's state sets the centre button: none once the event is over, the challenge with
    // the free-play message while the current mission is cleared or the next not yet open.
    void onMacaronPageState(Scenes::Events::Macaron::MacaronPageState state);
    void leaveStartMenu();

    void routeFieldNavigation();

    std::int32_t selectId = -1;
    std::shared_ptr<ScenePreGameFieldNavigation> fieldNavigation;
    // The start press; made with the field's navigation.
    std::shared_ptr<ScenePreGameStartFlow> startFlow;
};

}  // namespace Brevant::App::PreGame
