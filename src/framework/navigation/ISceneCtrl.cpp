#include "framework/navigation/ISceneCtrl.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::Core::Scene {

ISceneCtrl* ISceneCtrl::FindInLoadedScenes() {
    // Scanning each active object's subtree and keeping the last hit ends on the object of the last
    // controller in hierarchy order, so looking at each object's own components gives the same answer.
    ISceneCtrl* found = nullptr;
    for (Engine::SceneObject* object : Engine::SceneObject::AllLoaded(false)) {
        if (auto* controller = object->GetComponent<ISceneCtrl>()) {
            found = controller;
        }
    }
    return found;
}

}  // namespace Brevant::Core::Scene
