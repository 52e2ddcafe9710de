/*
 * Runs a scene switch as one coroutine and keeps the level and controller state in step with it.
 * SwitchScene starts loadScene, which waits for pending asset loads, loads the scene, frees what
 * the old one used and then waits until NoticeSceneAwake has set currentSceneBase. A failed load
 * puts the earlier state back. The coroutine handle marks a switch as running, and the end
 * callback clears it.
 */
#include "framework/navigation/SceneSwitch.h"

#include <string>

#include "assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "framework/base/CoroutineManager.h"
#include "framework/base/Memory.h"
#include "framework/navigation/SceneLevelExtension.h"

namespace Brevant::Core::Scene {
namespace {

using Engine::SceneManager;
using Extensions::ActionExtension;

constexpr size_t kScenePrefixLength = 5;  // "Scene"

struct SceneSwitchInstance {
    SceneSwitch* live = nullptr;
    Engine::Signal<> sceneLoaded;
};

}  // namespace

SceneSwitch*& SceneSwitch::instance() {
    return Engine::Session::Current().Get<SceneSwitchInstance>().live;
}

Engine::Signal<>& SceneSwitch::SceneLoaded() {
    return Engine::Session::Current().Get<SceneSwitchInstance>().sceneLoaded;
}

SceneSwitch::SceneSwitch() : waitLoad(std::make_shared<WaitLoad>()) {
    if (!instance()) {
        instance() = this;
        currentSceneBase = ISceneCtrl::FindInLoadedScenes();
    }
    init();
}

SceneSwitch::~SceneSwitch() {
    if (instance() == this) {
        instance() = nullptr;
    }
}

void SceneSwitch::init() {
    const std::string& sceneName = SceneManager::ActiveSceneName();
    // A name of five characters or fewer has nothing after the prefix. "SceneHome" leaves "Home",
    // which parses to SceneLevel::Home.
    if (sceneName.size() <= kScenePrefixLength) {
        return;
    }
    if (auto level = Solvane::ParseEnum<SceneLevel>(sceneName.substr(kScenePrefixLength))) {
        CurrentLevel = *level;
    }
}

void SceneSwitch::SwitchScene(SceneLevel sceneLevel, Callback onLoad, Callback onFailed) {
    if (IsSwitching()) {
        RefuseWhileSwitching(onFailed);
        return;
    }
    // The handle is cleared before onLoad runs, so onLoad can itself request another switch
    // without being refused.
    Callback onEnd = [weak = weak_from_this(), onLoad = std::move(onLoad)] {
        if (auto self = weak.lock()) {
            self->switchCoroutine = {};
        }
        ActionExtension::SafeCall(onLoad);
    };
    // The routine gets a shared_ptr to this object and so keeps it alive across its waits.
    // shared_from_this needs an object already owned by a shared_ptr.
    switchCoroutine = Manager::CoroutineManager::Coroutine(loadScene(shared_from_this(), sceneLevel, onEnd));
}

Engine::SceneObject* SceneSwitch::GetCurrentSceneObject() {
    if (!instance() || !instance()->currentSceneBase) {
        return nullptr;
    }
    return instance()->currentSceneBase->sceneObject();
}

void SceneSwitch::Destroy() {
    currentSceneBase = nullptr;
    if (instance() == this) {
        instance() = nullptr;
    }
}

void SceneSwitch::RefuseWhileSwitching(const Callback& onFailed) {
    // A developer warning, written to the platform's log itself: the game's log facade keeps only errors.
    Engine::Log::Warning(SwitchRunningWarning);
    ActionExtension::SafeCall(onFailed);
}

bool SceneSwitch::WaitLoad::KeepWaiting() const {
    Engine::Ref<Manager::AssetManager> assets = Manager::AssetManager::SharedInstance();
    // Without an asset manager there is nothing to wait for, and the routine goes on.
    return assets && assets->IsAnyLoading();
}

Engine::Routine SceneSwitch::loadScene(std::shared_ptr<SceneSwitch> self, SceneLevel nextScene,
                                       Callback onEnd) {
    // The old controller and previous level are kept for a failed load. currentSceneBase must be
    // empty before loading starts, because waitForController takes any value in it as the new
    // scene's notice.
    Engine::Ref<ISceneCtrl> leftController = self->currentSceneBase;
    SceneLevel leftPrevious = self->PreviousLevel;
    self->currentSceneBase = nullptr;
    self->PreviousLevel = self->CurrentLevel;
    self->CurrentLevel = nextScene;
    SceneManager::SetBackgroundLoadingPriority(SceneManager::LoadingPriority::High);
    co_yield self->waitLoad;

    std::string sceneName = SceneLevelExtension::ToSceneName(nextScene);
    auto load = SceneManager::LoadSceneAsync(sceneName);
    co_yield load;
    if (load->HasError()) {
        // The scene that was left is still the one shown.
        Debug::LogErrorFormat("[SceneSwitch] {0} を読み込めませんでした: {1}", sceneName, load->Error());
        // CurrentLevel is restored first, while PreviousLevel still holds the level that was left.
        // Going from Home to Shop after Title, a failure turns Shop/Home back into Home/Title.
        self->CurrentLevel = self->PreviousLevel;
        self->PreviousLevel = leftPrevious;
        self->currentSceneBase = leftController;
    } else {
        SceneLoaded().Emit();
        if (Engine::Ref<Manager::AssetManager> assets = Manager::AssetManager::SharedInstance()) {
            assets->RemoveCachesWhenChangeScene();
        }
        co_yield SceneManager::UnloadUnusedAssets();
        PellamMC::Memory::GCCollect();
        co_yield waitForController(self, sceneName);
    }
    // Reached after a successful load, a failed one and a controller timeout alike, so the raised
    // priority is lowered and onEnd runs in each case.
    SceneManager::SetBackgroundLoadingPriority(SceneManager::LoadingPriority::BelowNormal);
    ActionExtension::SafeCall(onEnd);
}

Engine::Routine SceneSwitch::waitForController(std::shared_ptr<SceneSwitch> self, std::string sceneName) {
    double deadline = Engine::Time::RealtimeSinceStartup() + ControllerWaitLimitSeconds;
    // A controller that announced itself during the load ends the wait at once. Otherwise a wait
    // begun at 100.0 seconds gives up at the first check at or after 110.0, logs an error and lets
    // the switch finish.
    while (!self->currentSceneBase) {
        if (Engine::Time::RealtimeSinceStartup() >= deadline) {
            Debug::LogErrorFormat(
                "[SceneSwitch] {0} のシーンコントローラーが {1} 秒待っても通知されませんでした", sceneName,
                ControllerWaitLimitSeconds);
            co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace Brevant::Core::Scene
