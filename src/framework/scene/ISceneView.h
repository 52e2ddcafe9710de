#pragma once

namespace Brevant::Core::Scene {

// Marks a scene's view.
class ISceneView {
public:
    virtual ~ISceneView() = default;
};

}  // namespace Brevant::Core::Scene
