#pragma once

#include <cstdint>
#include <string>

namespace Solvane::Common {

// The hook for a remote log collector. The shipped client sends no logs anywhere, so every operation is
// empty; the settings record keeps the collector's shape for builds that want one.
class LoggerManager {
public:
    struct Setting {
        std::string FluentdHost;
        int32_t FluentdPort = 0;
        bool EngineLoggerEnabled = false;
        bool NativeLoggerEnabled = false;
        bool EngineStackTraceAdded = false;
        bool NativeStackTraceAdded = false;
        int32_t EngineStackTraceDepth = 0;
        std::string DeviceId;
    };

    static void init() {}
    static void Apply(const Setting& /*setting*/) {}
    static void ManageConnection(const std::string& /*host*/, int32_t /*port*/) {}
    static void Disconnect() {}
    static void SetEngineLoggerEnabled(bool /*enabled*/) {}
    static void SetNativeLoggerEnabled(bool /*enabled*/) {}
    static void SetEngineStackTraceAdded(bool /*added*/) {}
    static void SetNativeStackTraceAdded(bool /*added*/) {}
    static void SetEngineStackTraceDepth(int32_t /*depth*/) {}
    static void SetDeviceId(const std::string& /*deviceId*/) {}
    static void OnShutdown() {}
};

}  // namespace Solvane::Common
