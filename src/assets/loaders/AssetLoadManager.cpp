#include "assets/loaders/AssetLoadManager.h"

#include <utility>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Core::Manager {
namespace {

struct SharedLoadManager {
    Engine::Ref<AssetLoadManager> instance;
};

Engine::Ref<AssetLoadManager>& sharedInstance() {
    return Engine::Session::Current().Get<SharedLoadManager>().instance;
}

}  // namespace

Engine::Ref<AssetLoadManager> AssetLoadManager::SharedInstance() {
    return sharedInstance();
}

void AssetLoadManager::Push(std::int32_t instanceId, std::optional<Bytes> data, LoadCallback onLoad) {
    loadTaskList.push_back({instanceId, std::move(data), std::string(), std::move(onLoad)});
}

void AssetLoadManager::Push(std::int32_t instanceId, std::string filePath, LoadCallback onLoad) {
    loadTaskList.push_back({instanceId, std::nullopt, std::move(filePath), std::move(onLoad)});
}

void AssetLoadManager::StopAllProcess() {
    StopAllRoutines();
    loadTaskList.clear();
}

void AssetLoadManager::OnCreate() {
    if (sharedInstance()) {
        Engine::Destroy(this);
        return;
    }
    sharedInstance() = this;
}

void AssetLoadManager::OnUpdate() {
    if (loadTaskList.empty()) {
        return;
    }
    // An open's first step may push again; those wait for the next frame.
    std::vector<LoadTask> starting = std::move(loadTaskList);
    loadTaskList.clear();
    for (LoadTask& task : starting) {
        StartRoutine(open(std::move(task)));
    }
}

void AssetLoadManager::OnDestroy() {
    loadTaskList.clear();
}

Engine::Routine AssetLoadManager::open(LoadTask task) {
    std::shared_ptr<Engine::AssetPackageRequest> request;
    if (task.IsFromFile()) {
        request = Engine::AssetPackage::LoadFromFileAsync(task.FilePath);
    } else if (task.IsFromBytes()) {
        request = Engine::AssetPackage::LoadFromMemoryAsync(std::move(*task.Bytes));
    }
    while (request && !request->IsDone()) {
        co_yield nullptr;
    }
    LoadCallback onLoad = std::move(task.OnLoad);
    Extensions::ActionExtension::SafeCall(onLoad, request);
}

}  // namespace Brevant::Core::Manager
