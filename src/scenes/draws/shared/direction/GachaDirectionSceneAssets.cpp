/*
 * Puts the lever machine's template within reach of the scene: Add attaches the asset holder and
 * starts a routine on it, which loads the template, appends it to the holder and reports the
 * outcome.
 */
#include "scenes/draws/shared/direction/GachaDirectionSceneAssets.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/AssetPackageCache.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"

namespace Brevant::Scenes::Gacha {
namespace {

using Core::Manager::AssetManager;
using Core::Manager::AssetPackageCache;
using Core::PellamMC::MCSceneAssets;
using Machine = std::shared_ptr<Engine::Template>;

Engine::Routine open(Engine::Ref<MCSceneAssets> target, std::function<void(bool)> onReady) {
    const Engine::Ref<AssetManager> assets = AssetManager::SharedInstance();
    // Shared with the load's callback, which fills it; it stays null when there is no manager or
    // the load brings nothing.
    auto machine = std::make_shared<Machine>();
    if (assets) {
        co_yield assets->Cache(AssetManager::CacheCategory::SceneObject)
            .LoadAsset<Engine::Template>(AssetPackageCache::LoadType::Local, GachaDirectionSceneAssets::Package,
                                         GachaDirectionSceneAssets::TemplateName,
                                         [machine](const Machine& got) { *machine = got; });
    }
    if (!*machine) {
        Debug::LogError(std::string("GachaDirection: no lever machine in ") + GachaDirectionSceneAssets::Package);
    } else if (auto* holder = target.Get()) {
        holder->Assets.push_back(*machine);
    }
    // False also when the template came but the holder went away during the load.
    if (onReady) onReady(*machine != nullptr && target);
}

}  // namespace

MCSceneAssets* GachaDirectionSceneAssets::Add(Engine::SceneObject& holder, std::function<void(bool)> onReady) {
    auto* assets = holder.AddComponent<MCSceneAssets>();
    // Directory, a slash and TemplateName together spell GachaDirectionFactory's
    // DirectionTemplatePath, "Gacha/GachaDirection".
    assets->DirectoryName = Directory;
    assets->StartRoutine(open(Engine::Ref<MCSceneAssets>(assets), std::move(onReady)));
    return assets;
}

}  // namespace Brevant::Scenes::Gacha
