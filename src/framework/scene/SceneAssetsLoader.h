#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/routine/Routine.h"

namespace Engine {
class SceneObject;
}

namespace Brevant::Core::PellamMC {

// Loads the asset set of the active scene: the resources template "SceneAssets/{0}" with the scene's
// name.
class SceneAssetsLoader {
public:
    static constexpr const char* SceneAssetPathFormat = "SceneAssets/{0}";

    static std::string getSceneAssetsPath();
    // Instantiates the set as a new top-level object once it has loaded and hands it to onEnd; none when
    // the scene has no set.
    static void Load(std::function<void(Engine::SceneObject*)> onEnd);

private:
    static Engine::Routine waitForLoad(std::shared_ptr<Engine::ResourceRequest> request,
                                       std::function<void(Engine::SceneObject*)> onEnd);
};

}  // namespace Brevant::Core::PellamMC
