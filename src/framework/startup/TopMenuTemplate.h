#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Core::Scene {

// The top menu's contents, one button a line, in the title's "Top" asset set.
class TopMenuTemplate {
public:
    static constexpr const char* Name = "PopUpTopMenu";

    static std::shared_ptr<Engine::Template> Make();
    static void Build(Engine::SceneObject& root);
};

}  // namespace Brevant::Core::Scene
