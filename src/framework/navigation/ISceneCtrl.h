#pragma once

#include <memory>

#include "framework/navigation/BasePageParamer.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Brevant::Core::Scene {

// What every scene controller is to the scene switch and to its pages.
class ISceneCtrl {
public:
    virtual ~ISceneCtrl() = default;
    virtual Engine::SceneObject* sceneObject() = 0;
    virtual std::shared_ptr<BasePageParamer> pageParameter() = 0;
    // The camera the scene draws its world with; none while the scene has not named one, or once it has
    // gone.
    virtual Engine::Camera* SceneCamera() = 0;

    // The controller of the loaded scenes: the first controller on the last active object, in hierarchy
    // order, that holds one. None when no scene holds a controller.
    static ISceneCtrl* FindInLoadedScenes();
};

}  // namespace Brevant::Core::Scene
