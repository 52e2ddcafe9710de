#pragma once

namespace Brevant::Core::Scene {

// Base of the model of a scene.
class SceneBase {
public:
    virtual ~SceneBase() = default;
};

}  // namespace Brevant::Core::Scene
