#pragma once

namespace Brevant::Core::Scene {

// Base of the arguments handed to a scene; each scene declares its own `Args` deriving from it.
class SceneArgs {
public:
    virtual ~SceneArgs() = default;
};

}  // namespace Brevant::Core::Scene
