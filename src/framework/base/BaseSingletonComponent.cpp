/*
 * Looks the application's root object up by name on each call.
 */
#include "framework/base/BaseSingletonComponent.h"

namespace Brevant::Core::Manager {

Engine::SceneObject* FindApplicationRootObject() { return Engine::SceneObject::Find(ApplicationRootObjectName); }

}  // namespace Brevant::Core::Manager
