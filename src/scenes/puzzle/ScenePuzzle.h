#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/sound/SoundSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"
#include "foundation/defines/SoundDefine.h"
#include "player/skills/SpecialSkill.h"
#include "puzzle/skills/UnlockTimer.h"
#include "puzzle/stage/ScenePuzzleModel.h"
#include "puzzle/stage/timers/Timer.h"
#include "scenes/puzzle/ScenePuzzleArgs.h"
#include "scenes/puzzle/ScenePuzzleVoices.h"

namespace Engine {
class AssetPackage;
class LayoutRect;
class Camera;
class AssetPackageRequest;
class SceneObject;
}  // namespace Engine

namespace Brevant::Scenes::Puzzle {

class BlockItemBaseAttr;
class BlockManagerWithTap;
class CardSkillValueView;
class IPuzzlePresentation;
class PuzzleMissionTutorialView;
class PuzzleParameter;
class ScenePuzzleModeConductor;
class ScenePuzzleView;
class TutorialBoard;
class UIGameMain;

// The controller of the puzzle scene: one timed play from its start record to the result screen. It
// hands the record to the model, wires the model, the board and the skills to the presentation, runs
// the start direction, steps the play every frame, answers the three play buttons, pause and focus,
// and closes the play: time-up, at most one encore, the last bonus, the end request and the switch.
class ScenePuzzle : public Core::Scene::SceneBaseController<Core::Scene::SceneBase, Core::Scene::SceneBaseView> {
public:
    using Args = ScenePuzzleArgs;
    using GameMode = Define::GameDefine::GameMode;

    enum class E_GameState : int32_t { eMain = 0, eLastBonus = 1, eMax = 2 };
    using E_CrossVoiceType = ScenePuzzleVoices::E_CrossVoiceType;
    using E_CrossVoiceSubPosition = ScenePuzzleVoices::E_CrossVoiceSubPosition;

    static constexpr const char* SceneName = "ScenePuzzle";

    // Out of line, where the parts held by unique_ptr are complete.
    ScenePuzzle();
    ~ScenePuzzle() override;
    // The built-in package of the board, under the streaming assets.
    static constexpr const char* BoardPackagePath = "scenes/puzzleboard.dat";
    // A focus loss presses the pause button this much later.
    static constexpr float FocusPauseDelay = 0.01f;
    // The fan button counts a press at most this often outside a skill's loop.
    static constexpr float FunButtonInterval = 0.1f;
    // The question when the tutorial's step could not be stored.
    static constexpr const char* TutorialRetryText = "Tutorial_Retry";

    // Scene references, set by `ScenePuzzleBuilder`.
    Engine::Ref<ScenePuzzleView> puzzleView;
    Engine::Ref<UIGameMain> gameMain;
    Engine::Ref<Engine::SceneObject> blockStopper;
    // Where the pieces' flares and marks are made.
    Engine::Ref<Engine::SceneObject> effectRoot;
    Engine::Ref<CardSkillValueView> cardSkillValueView;
    Engine::Ref<Engine::Camera> boardCamera;
    Engine::Ref<Engine::LayoutRect> boardCanvas;
    std::shared_ptr<const PuzzleParameter> puzzleParameter;

    // The three play buttons.
    void On_BtnSkill();
    void OnPressSpecialSkill();
    void OnBtnFanLeft();
    // The application's reactions: sent to the background, or the focus lost.
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

    // Developer hooks of the puzzle options menu; they have no effect.
    void SetMissionProgress() {}
    void AddScore() {}
    void AddCoin() {}
    void AddCombo() {}

    E_GameState State() const { return _State; }
    bool enableModelUpdate() const { return _State != E_GameState::eMax; }
    ScenePuzzleModel& Model() { return model; }
    BlockManagerWithTap* Board() const { return board.Get(); }
    // The first tutorial's board; none in any other play.
    TutorialBoard* FirstTutorial() const { return tutorialBoard.get(); }
    IPuzzlePresentation* Presentation() const { return presentation.get(); }
    bool IsBootedEncore() const { return isBootedEncore; }
    bool IsBootedLastBonus() const { return isBootedLastBonus; }
    // Whether the play's end has been sent: nothing of the play moves on after it.
    bool IsEndRequested() const { return isEndRequested; }
    // Whether the board's package or the model's pictures are still being opened.
    bool IsLoading() const { return !board || !modelLoaded; }
    // Whether the play waits for the server's answer to its encore or its end.
    bool IsAwaitingServer() const { return awaitingServer; }
    // The server clock's second the play's generator was seeded from, and the board's seed.
    int64_t SeedSecond() const { return seedSecond; }
    uint32_t BoardSeed() const { return boardSeed; }
    // Raised once the model's set-up has run and the start direction may begin.
    Engine::Signal<> OnModelReady;
    // Raised once the server took the play's end, before the switch to the result screen; in the first
    // tutorial, once it took the tutorial's step, before the switch to Home.
    Engine::Signal<> OnPlayClosed;

protected:
    void init(int pageIndex, std::shared_ptr<Core::Scene::SceneArgs> args) override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // Set-up.
    void setUp(const std::shared_ptr<Args>& args);
    void setUpCardSkills();
    void setUpCoolDown();
    void start();
    void wire();
    void wireSupportSkills();
    // The skill cut-ins' sounds, from the play's bank of that sound type.
    std::optional<MiddlewareWrapper::SoundSource> playSkillSound(int number, Define::SoundDefine::SoundType type,
                                                                Define::SoundDefine::SkillSoundType skill) const;
    Engine::Routine loadAssets(std::function<void()> onEnd);
    // The board of the package, given the play's treasure attribute and stage and wired to the model.
    void placeBoard(const Engine::AssetPackage& package);
    void initModel();
    void onModelLoaded();
    void afterModelSetUp();
    void InitEnd();
    void begin();
    Engine::Routine waitForStartDirection();
    void openPlay();
    void registerMemberSounds() const;
    void setUpMacaron();
    void setUpMissionHelp();
    int32_t bigMacaronUp() const;

    // The play.
    void puzzleMain();
    void onTimeUp();
    void updatePlayTime();
    void bootLeaderSkill();
    void closeSkill(bool passive);
    bool buttonsMayBoot() const;

    // The close.
    void encore();
    void encoreGranted();
    void closeWithoutEncore();
    void feverFinishing();
    void lastBonusToEnd();
    void lastBonus();
    void end();
    void onEndFailed();
    void onCompleteTutorial();
    // The tutorial's step to the server: the next one, or again the one it refused.
    void storeTutorialStep(bool again);
    void tutorialStored();
    void offerTutorialRetry();
    void retire();
    void leaveToHome();

    float playLength() const;
    bool isTutorialEnd() const;
    int32_t leaderMemberId() const;

    ScenePuzzleModel model;
    std::unique_ptr<ScenePuzzleModeConductor> modeConductor;
    std::shared_ptr<IPuzzlePresentation> presentation;
    std::shared_ptr<Args> startRecord;
    Engine::Ref<BlockManagerWithTap> board;
    // A tutorial stage's help, behind the display's help button; it outlives the board that points at it.
    std::unique_ptr<PuzzleMissionTutorialView> missionHelp;
    std::unique_ptr<TutorialBoard> tutorialBoard;
    std::shared_ptr<Engine::AssetPackage> boardPackage;
    Timer _funBtnTimer{FunButtonInterval};
    E_GameState _State = E_GameState::eMax;
    bool isBootedBegin10secSkill = false;
    bool isBootedLast10secSkill = false;
    bool isBootedEncore = false;
    bool isBootedLastBonus = false;
    bool isOnePlayMission = true;
    bool isSkillTypePassive = false;
    bool isFeverAtTimeUp = false;
    bool isPlayEnding = false;
    bool isEndRequested = false;
    bool awaitingServer = false;
    int64_t seedSecond = 0;
    uint32_t boardSeed = 0;
    // Whether the model has loaded its pictures and whether the set-up around it has ended.
    bool modelLoaded = false;
    bool modelSetUp = false;
    int32_t cachedClearLevel = 0;
    std::unique_ptr<UnlockTimer> unlockTimer;
    std::optional<App::ClientData::SpecialSkill> specialSkill;
    ScenePuzzleVoices voices;
    std::unique_ptr<BlockItemBaseAttr> pendingAttr;
    Engine::Signal<bool>::ListenerId pauseListener = 0;
    Engine::Signal<bool>::ListenerId focusListener = 0;
    std::vector<Engine::RoutineHandle> routines;
};

}  // namespace Brevant::Scenes::Puzzle
