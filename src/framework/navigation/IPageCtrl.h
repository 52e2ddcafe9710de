#pragma once

namespace Engine {
class SceneObject;
}

namespace Brevant::Core::Scene {

// What every page controller is to the page switch.
class IPageCtrl {
public:
    virtual ~IPageCtrl() = default;
    virtual Engine::SceneObject* sceneObject() = 0;
    virtual void SetActive(bool isActive) = 0;
};

}  // namespace Brevant::Core::Scene
