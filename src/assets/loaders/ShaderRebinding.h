#pragma once

#include "engine/scene/Template.h"

namespace Brevant::Core::Manager {

// Binds the shared materials of a loaded object template again to the shaders the application itself
// provides, by the name of each material's current shader: a package's materials name their shaders,
// and the application's own ones are what draws.
class ShaderRebinding {
public:
    // Every shared material of the template's renderers, inactive ones included; a material whose
    // shader's name the application does not know keeps its shader. The materials are shared, so the
    // change reaches every instance.
    static void Rebind(const Engine::Template& objectTemplate);
};

}  // namespace Brevant::Core::Manager
