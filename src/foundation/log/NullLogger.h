#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "foundation/log/LogType.h"

namespace Engine {
class Object;
}

namespace Solvane::Common {

// A logger that writes nothing, for code that wants a logger object but no output.
class NullLogger {
public:
    static NullLogger& Instance();
    static NullLogger& logger() { return Instance(); }

    bool logEnabled() const { return enabled.load(); }
    void SetLogEnabled(bool value) { enabled.store(value); }
    LogType filterLogType() const { return filteredLogType.load(); }
    void SetFilterLogType(LogType value) { filteredLogType.store(value); }

    template <class... Args>
    void Log(const Args&... /*args*/) const {}
    template <class... Args>
    void LogAssertion(const Args&... /*args*/) const {}
    template <class... Args>
    void LogAssertionFormat(const Args&... /*args*/) const {}
    template <class... Args>
    void LogError(const Args&... /*args*/) const {}
    template <class... Args>
    void LogErrorFormat(const Args&... /*args*/) const {}
    template <class... Args>
    void LogException(const Args&... /*args*/) const {}
    template <class... Args>
    void LogFormat(const Args&... /*args*/) const {}
    template <class... Args>
    void LogWarning(const Args&... /*args*/) const {}
    template <class... Args>
    void LogWarningFormat(const Args&... /*args*/) const {}

private:
    struct Held;
    NullLogger() = default;

    // The shared instance may be read from any thread.
    std::atomic<bool> enabled{true};
    std::atomic<LogType> filteredLogType{LogType::Log};
};

}  // namespace Solvane::Common
