/*
 * Turns a draw's record into a running machine: Create finds the template, in the scene assets or
 * the packages, and hands it to finish, which calls Place to build, check and initialise the
 * machine and then reports it. Failures take the same road with a null template, so the callback
 * hears of them as a null director. The record travels by value, so a late package load still has
 * it.
 */
#include "scenes/draws/shared/direction/GachaDirectionFactory.h"

#include <string>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/GachaDirectionObject.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/log/Debug.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/draws/shared/direction/DefaultGachaDirectionLoader.h"
#include "scenes/draws/shared/direction/IGachaDirector.h"
#include "scenes/draws/shared/direction/PasteliaGachaDirectionLoader.h"
#include "scenes/draws/shared/direction/PointGachaDirectionLoader.h"

namespace Brevant::Scenes::Gacha {
namespace {

using Factory = GachaDirectionFactory;

std::unique_ptr<IGachaDirectionLoader> loaderFor(Factory::DirectionType type) {
    switch (type) {
        case Factory::DirectionType::Pastelia: return std::make_unique<PasteliaGachaDirectionLoader>();
        case Factory::DirectionType::GachaPoint: return std::make_unique<PointGachaDirectionLoader>();
        // Normal leaves the switch for the default loader, as does a value outside the enum.
        case Factory::DirectionType::Normal: break;
    }
    return std::make_unique<DefaultGachaDirectionLoader>();
}

std::string nameOf(Factory::DirectionType type) {
    if (type == Factory::DirectionType::Normal) return Factory::DirectionTemplatePath;
    return "gachadirection type " + std::to_string(static_cast<std::int32_t>(type));
}

void finish(const std::shared_ptr<Engine::Template>& machine, Factory::DirectionParam dp,
            const std::function<void(IGachaDirector*)>& onEndLoad) {
    IGachaDirector* director = Factory::Place(machine, dp);
    if (onEndLoad) onEndLoad(director);
}

}  // namespace

IGachaDirector* GachaDirectionFactory::Place(const std::shared_ptr<Engine::Template>& machine, DirectionParam dp) {
    if (!machine) {
        Debug::LogError("GachaDirection: no machine template " + nameOf(dp.directionType));
        return nullptr;
    }
    Engine::SceneObject* object = machine->Instantiate();
    auto* director = object ? object->GetComponent<IGachaDirector>() : nullptr;
    if (!director) {
        Debug::LogError("GachaDirection: the machine template " + nameOf(dp.directionType) + " has no director");
        // Destroyed here because the caller gets only null and could not remove the instance.
        if (object) Engine::Destroy(object);
        return nullptr;
    }
    // The loads start inside Initialize, so they can already be done when the caller receives the
    // director.
    director->Initialize(loaderFor(dp.directionType), dp);
    return director;
}

void GachaDirectionFactory::Create(DirectionParam dp, std::function<void(IGachaDirector*)> onEndLoad) {
    if (dp.directionType == DirectionType::Normal) {
        finish(Core::PellamMC::MCSceneAssets::Load<Engine::Template>(DirectionTemplatePath), dp, onEndLoad);
        return;
    }
    auto assets = Core::Manager::AssetManager::SharedInstance();
    auto* packages = assets ? assets->GachaDirection() : nullptr;
    if (!packages) {
        // Place logs the null machine and returns null, so onEndLoad still runs, with no director.
        finish(nullptr, dp, onEndLoad);
        return;
    }
    // Packages are keyed by the kind's number, 1 for Pastelia and 2 for GachaPoint. onEndLoad is
    // moved into the callback, which may run after Create has returned.
    packages->LoadAsset(static_cast<int>(dp.directionType),
                        [dp, onEndLoad = std::move(onEndLoad)](const std::shared_ptr<Engine::Template>& machine) {
                            finish(machine, dp, onEndLoad);
                        });
}

}  // namespace Brevant::Scenes::Gacha
