#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/YieldInstruction.h"
#include "foundation/records/EnumNames.h"
#include "framework/navigation/ISceneCtrl.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Core::Scene {

// Loads the scene of a level, one switch at a time, and knows which level is shown and which scene
// controller speaks for it. Owned by ScreenTransitionManager; made with std::make_shared.
class SceneSwitch : public std::enable_shared_from_this<SceneSwitch> {
public:
    // The screens of the client. The engine scene of a level is "Scene" followed by the level's name.
    enum class SceneLevel : int32_t {
        Boot = 0,
        Opening = 1,
        Title = 2,
        Home = 3,
        PreGame = 4,
        Puzzle = 5,
        GameResult = 6,
        FriendRanking = 7,
        Friend = 8,
        Profile = 9,
        PresentBox = 10,
        Option = 11,
        Chara = 12,
        Mission = 13,
        Gacha = 14,
        Shop = 15,
        Loading = 16,
        WhatsStarlume = 17,
        TicketExchange = 18,
        SpEvent = 19,
        BrightwingShop = 20,
        CardSell = 21,
        Tumbleon = 22,
        TeamEdit = 23,
        CardStrength = 24,
        CardEvolution = 25,
        TitleCamera = 26,
        CharaCross = 27,
    };
    using Callback = std::function<void()>;

    // How long, in real seconds, a switch waits for the new scene's controller before it gives up.
    static constexpr double ControllerWaitLimitSeconds = 10.0;
    static constexpr const char* SwitchRunningWarning = "他の遷移を実行中";

    // The first switch made becomes the instance and takes the controller of the loaded scenes; every
    // switch then reads the shown level from the engine's active scene.
    SceneSwitch();
    ~SceneSwitch();
    SceneSwitch(const SceneSwitch&) = delete;
    SceneSwitch& operator=(const SceneSwitch&) = delete;

    static SceneSwitch* Instance() { return instance(); }

    // The level whose scene is the engine's active scene; left as it is for a scene of no level.
    void init();
    // Refused, with a warning and onFailed, while another switch runs. Otherwise loads the level's scene
    // and calls onLoad once the new scene's controller has announced itself.
    void SwitchScene(SceneLevel sceneLevel, Callback onLoad = nullptr, Callback onFailed = nullptr);
    bool IsSwitching() const { return switchCoroutine.IsRunning(); }
    bool IsActiveCurrentScene() const { return static_cast<bool>(currentSceneBase); }
    void NoticeSceneAwake(ISceneCtrl* scene) { currentSceneBase = scene; }
    // The scene object of the controller that announced itself last, or none.
    static Engine::SceneObject* GetCurrentSceneObject();
    void Destroy();

    // The refusal of a switch requested while another runs.
    static void RefuseWhileSwitching(const Callback& onFailed);
    // Emitted once a new scene has loaded, before the assets no scene uses any more are unloaded: the
    // caches of what the last scene showed empty themselves here, so that their assets can go.
    static Engine::Signal<>& SceneLoaded();

    SceneLevel CurrentLevel = SceneLevel::Boot;
    SceneLevel PreviousLevel = SceneLevel::Boot;

private:
    // Holds a routine while the asset manager has a load pending.
    class WaitLoad : public Engine::IYieldInstruction {
    public:
        bool KeepWaiting() const override;
    };

    static Engine::Routine loadScene(std::shared_ptr<SceneSwitch> self, SceneLevel nextScene, Callback onEnd);
    static Engine::Routine waitForController(std::shared_ptr<SceneSwitch> self, std::string sceneName);

    // The first live one, which the static calls use.
    static SceneSwitch*& instance();

    Engine::RoutineHandle switchCoroutine;
    Engine::Ref<ISceneCtrl> currentSceneBase;
    std::shared_ptr<WaitLoad> waitLoad;
};

}  // namespace Brevant::Core::Scene

SOLVANE_ENUM_NAMES(Brevant::Core::Scene::SceneSwitch::SceneLevel, Boot, Opening, Title, Home, PreGame, Puzzle,
                   GameResult, FriendRanking, Friend, Profile, PresentBox, Option, Chara, Mission, Gacha,
                   Shop, Loading, WhatsStarlume, TicketExchange, SpEvent, BrightwingShop, CardSell, Tumbleon,
                   TeamEdit, CardStrength, CardEvolution, TitleCamera, CharaCross);
