#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/navigation/MCSceneAssets.h"

namespace PreGameTests {

// The popup contents registered where the pre-game scene keeps them.
inline void RegisterPreGamePopup(std::vector<std::shared_ptr<Engine::Asset>> contents) {
    auto* assets =
        Engine::SceneObject::Create("PreGameAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
    assets->DirectoryName = "PreGameScene/PopupPreGame";
    assets->Assets = std::move(contents);
}

}  // namespace PreGameTests
