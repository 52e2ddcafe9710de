#pragma once

#include <string>

namespace Platform {

// A component the native side can call back by method name, as plugins answer a scene object they were
// given by name.
class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    virtual void OnNativeMessage(const std::string& methodName, const std::string& message) = 0;
};

// Hands the message to every receiver on the loaded scene object of that name; false when no active
// object has the name. Main thread.
bool SendNativeMessage(const std::string& objectName, const std::string& methodName,
                       const std::string& message);

}  // namespace Platform
