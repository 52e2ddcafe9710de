/*
 * Queues scene loads and asset unloads and carries them out from the loop on a later frame. A
 * request returns its operation at once and waits in the session's pending list;
 * ProcessPendingLoads takes out those from earlier frames and runs them in the order they were
 * asked for. A load opens the scene, runs its builder inside a world batch, runs the start-up
 * hooks on the first load, closes the batch, completes the operation and then calls the listeners.
 * Exceptions derived from std::exception in builders, hooks and listeners are logged and don't
 * stop the sequence.
 */
#include "engine/scene/SceneManager.h"

#include <atomic>
#include <map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/loop/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct PendingLoad {
    std::string name;  // empty for an unload of unused assets
    std::shared_ptr<AsyncOperation> operation;
    // The frame the request was made on. It runs only once the frame count has passed this number.
    int64_t frame;
    LoadSceneMode mode = LoadSceneMode::Single;
};

struct SceneState {
    static constexpr SessionStage kSessionStage = SessionStage::Scenes;
    std::map<std::string, SceneManager::Builder> scenes;
    std::map<int, SceneManager::SceneLoaded> listeners;
    std::vector<std::function<void()>> startupHooks;
    std::vector<PendingLoad> pending;
    std::string activeScene;
    bool startupDone = false;
    SceneManager::LoadingPriority priority = SceneManager::LoadingPriority::Normal;
};

// Counted for the whole process, not per session: a listener's owner may outlive its session and remove
// its listener later, which must never take another session's listener of the same number.
int nextListenerId() {
    static std::atomic<int> next{1};
    return next++;
}

SceneState& sceneState() {
    return Session::Current().Get<SceneState>();
}

void runStartupHooks() {
    SceneState& s = sceneState();
    if (s.startupDone) {
        return;
    }
    // Set before the hooks run, so a hook that throws is not tried again at the next load. A hook
    // added after the first load doesn't run.
    s.startupDone = true;
    // The caller has a batch open that holds back the scene's creation steps. Stepping outside it
    // lets objects made by a hook run theirs at once.
    World::Get().RunOutsideBatch([&s] {
        for (auto& hook : s.startupHooks) {
            try {
                hook();
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a start-up hook: ") + e.what());
            }
        }
    });
}

// An additive scene is built as the active one, so that its objects go to it, and the scene that was
// active is made so again once they have run their creation steps.
void loadNow(const PendingLoad& load) {
    SceneState& s = sceneState();
    World& world = World::Get();
    const bool additive = load.mode == LoadSceneMode::Additive;
    // Read before OpenScene, which changes the active scene; afterwards the previous id could no
    // longer be asked for.
    const int wasActive = world.ActiveSceneId();
    if (!additive) {
        world.DestroyScenes();
        // Set ahead of the builder, so a builder that asks for the active scene's name gets its
        // own. An additive load leaves the name alone.
        s.activeScene = load.name;
    }
    world.OpenScene(load.name);
    world.BeginBatch();
    try {
        // The lookup finds a builder because names are checked when the load is requested and are
        // never removed. One registered again in the meantime is used in its newer form.
        s.scenes[load.name]();
    } catch (const std::exception& e) {
        // A failed build is logged and the load carries on with the objects made so far. The batch
        // still has to be closed, and the operation completes instead of failing.
        Log::Error("Exception while building scene " + load.name + ": " + e.what());
    }
    runStartupHooks();
    world.EndBatch();
    if (additive) {
        world.SetActiveScene(wasActive);
    } else {
        Time::MarkLevelLoaded();
    }
    // Completed before the listeners are called, so a listener that looks at the operation finds
    // it done.
    load.operation->Complete();
    // Listeners may add or remove listeners, so the loop walks a copy. One removed during the
    // round is still called in it, and one added waits for the next load. The map's order calls
    // them by ascending id, the order they were added in.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) {
        try {
            listener(load.name, load.mode);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a scene-loaded listener: ") + e.what());
        }
    }
}

}  // namespace

// Registering a name again replaces its builder.
void SceneManager::Register(const std::string& name, Builder builder) {
    sceneState().scenes[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return sceneState().scenes.count(name) != 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        // The caller still gets an operation to wait on, already failed, and nothing enters the
        // pending list.
        operation->Fail("scene not registered: " + name);
        return operation;
    }
    sceneState().pending.push_back(PendingLoad{name, operation, Time::FrameCount(), mode});
    return operation;
}

// Refers to the stored name itself, which the next single load overwrites; copy it to keep the old
// one.
const std::string& SceneManager::ActiveSceneName() { return sceneState().activeScene; }

int SceneManager::AddSceneLoadedListener(SceneLoaded listener) {
    int id = nextListenerId();
    sceneState().listeners[id] = std::move(listener);
    return id;
}

int SceneManager::AddSceneLoadedListener(SceneNameLoaded listener) {
    return AddSceneLoadedListener([listener = std::move(listener)](const std::string& sceneName,
                                                                   LoadSceneMode) { listener(sceneName); });
}

void SceneManager::RemoveSceneLoadedListener(int id) { sceneState().listeners.erase(id); }

void SceneManager::AddStartupHook(std::function<void()> hook) {
    sceneState().startupHooks.push_back(std::move(hook));
}

void SceneManager::SetBackgroundLoadingPriority(LoadingPriority priority) {
    sceneState().priority = priority;
}

SceneManager::LoadingPriority SceneManager::BackgroundLoadingPriority() { return sceneState().priority; }

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    sceneState().pending.push_back(PendingLoad{"", operation, Time::FrameCount()});
    return operation;
}

void SceneManager::ProcessPendingLoads() {
    SceneState& s = sceneState();
    std::vector<PendingLoad> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        // A request made on frame 10 is passed over while the count is 10 and taken at 11, so a
        // load never runs in the frame that asked for it.
        if (it->frame < Time::FrameCount()) {
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Due requests were moved to their own list because builders, hooks and listeners may request
    // further loads, and adding to the pending list while walking it would invalidate the
    // iterator.
    for (const PendingLoad& load : due) {
        if (load.name.empty()) {
            Resources::UnloadUnused();
            load.operation->Complete();
        } else {
            loadNow(load);
        }
    }
}

}  // namespace Engine
