/*
 * Builds the active scene's resource path, starts an asynchronous load and polls it from a
 * coroutine before passing the result to the callback. The path is fixed when Load is called, so a
 * scene switch during the wait does not change which set arrives.
 */
#include "framework/scene/SceneAssetsLoader.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/CompositeFormat.h"
#include "framework/base/CoroutineManager.h"

namespace Brevant::Core::PellamMC {

std::string SceneAssetsLoader::getSceneAssetsPath() {
    return Solvane::CompositeFormat::Format(SceneAssetPathFormat, Engine::SceneManager::ActiveSceneName());
}

void SceneAssetsLoader::Load(std::function<void(Engine::SceneObject*)> onEnd) {
    Manager::CoroutineManager::Coroutine(
        waitForLoad(Engine::Resources::LoadAsync(getSceneAssetsPath()), std::move(onEnd)));
}

// Both parameters are taken by value so that the coroutine owns them across its suspensions;
// references to Load's temporaries would dangle.
Engine::Routine SceneAssetsLoader::waitForLoad(std::shared_ptr<Engine::ResourceRequest> request,
                                               std::function<void(Engine::SceneObject*)> onEnd) {
    while (!request->IsDone()) {
        co_yield nullptr;
    }
    Engine::SceneObject* set = nullptr;
    // A missing asset or one of another type fails the cast and leaves set null. onEnd still runs
    // then, and SceneBaseController depends on that call to run init and enable itself again.
    if (auto assetSet = std::dynamic_pointer_cast<Engine::Template>(request->GetAsset())) {
        set = assetSet->Instantiate();
    }
    Extensions::ActionExtension::SafeCall(onEnd, set);
}

}  // namespace Brevant::Core::PellamMC
