#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Brevant::UI {

// The contents of the main menu ("Home/Menu") and of its other menu ("Menu/MenuOther"): a grid of
// labelled entries, two a row, each bound to its handler.
class MenuTemplate {
public:
    static constexpr const char* OtherDirectory = "Menu";

    static std::shared_ptr<Engine::Asset> Menu();
    static std::shared_ptr<Engine::Asset> Other();
    // The "Menu" set: the other menu and the options popup.
    static std::vector<std::shared_ptr<Engine::Asset>> OtherSet();

    static void BuildMenu(Engine::SceneObject& root);
    static void BuildOther(Engine::SceneObject& root);
};

}  // namespace Brevant::UI
