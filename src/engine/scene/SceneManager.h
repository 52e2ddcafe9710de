#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/AsyncOperation.h"

namespace Engine {

// How a scene is loaded: in place of every open scene (the persistent objects stay), or beside them,
// the active scene staying the one new objects go to.
enum class LoadSceneMode { Single, Additive };

// Scenes registered by name with a builder that creates their objects. Loading one finishes on a later
// frame; the objects the builder made get their creation steps together, after the whole scene exists.
class SceneManager {
public:
    using Builder = std::function<void()>;
    // The loaded event: the scene's name and how it was loaded.
    using SceneLoaded = std::function<void(const std::string& sceneName, LoadSceneMode mode)>;
    using SceneNameLoaded = std::function<void(const std::string& sceneName)>;
    enum class LoadingPriority { Low, BelowNormal, Normal, High };

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // An unknown name gives an operation that is already done, with an error.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // The last scene loaded in place of the others.
    static const std::string& ActiveSceneName();

    static int AddSceneLoadedListener(SceneLoaded listener);
    // For a listener that needs only the name.
    static int AddSceneLoadedListener(SceneNameLoaded listener);
    static void RemoveSceneLoadedListener(int id);

    // Runs once, at the first scene load: after that scene's objects exist and before any of them has
    // run its creation step. What it creates runs its own steps at once.
    static void AddStartupHook(std::function<void()> hook);

    // The priority of background loading work; kept for the code that raises it during switches.
    static void SetBackgroundLoadingPriority(LoadingPriority priority);
    static LoadingPriority BackgroundLoadingPriority();

    // On the next frame, lets go of the loaded resources that nothing but the registry holds (a
    // texture no sprite, renderer or material uses any more), and completes.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // Called by the loop.
    static void ProcessPendingLoads();
};

}  // namespace Engine
