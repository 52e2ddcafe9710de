#include "framework/base/BaseSingletonComponent.h"

#include "framework/ApplicationManager.h"

namespace Brevant::Core::Manager {

Engine::SceneObject* FindApplicationRootObject() {
    auto* root = Engine::SceneObject::FindComponentOfType<ApplicationManager>();
    return root ? root->GetSceneObject() : nullptr;
}

}  // namespace Brevant::Core::Manager
