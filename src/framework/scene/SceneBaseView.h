#pragma once

namespace Brevant::Core::Scene {

// Base of the view of a scene.
class SceneBaseView {
public:
    virtual ~SceneBaseView() = default;
};

}  // namespace Brevant::Core::Scene
