/*
 * Delivers a native plugin's message to a scene object found by name.
 */
#include "platform/NativeMessage.h"

#include "engine/scene/SceneObject.h"

namespace Platform {

bool SendNativeMessage(const std::string& objectName, const std::string& methodName,
                       const std::string& message) {
    Engine::SceneObject* target = Engine::SceneObject::Find(objectName);
    if (!target) {
        return false;
    }
    // Receivers get each method name unfiltered. An object without receivers still gives true, as
    // the result reports only that it was found.
    for (INativeMessageReceiver* receiver : target->GetComponents<INativeMessageReceiver>()) {
        receiver->OnNativeMessage(methodName, message);
    }
    return true;
}

}  // namespace Platform
