#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/text/CompositeFormat.h"

namespace Engine {
class Object;
}

// The one log of the game and its client library. Only errors and exceptions are written (to the
// platform's error log); every other level, assertion and debug drawing does nothing, so developer
// chatter costs no output in a shipped build. Callers still build the arguments. Safe on any thread.
class Debug {
public:
    static void LogError(std::string_view message, const Engine::Object* context = nullptr);
    // A bad format is logged as it stands: a log line must never be what throws.
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogErrorFormat(nullptr, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(const Engine::Object* context, std::string_view format, const Args&... args) {
        try {
            LogError(Solvane::CompositeFormat::Format(format, args...), context);
        } catch (const std::invalid_argument&) {
            LogError(format, context);
        }
    }
    static void LogException(const std::exception& exception, const Engine::Object* context = nullptr);
    // An empty pointer logs that an unknown error was caught, so a caught-all never goes unseen.
    static void LogException(const std::exception_ptr& exception, const Engine::Object* context = nullptr);

    static bool isDebugBuild();

    static void Log(std::string_view /*message*/, const Engine::Object* /*context*/ = nullptr) {}
    template <class... Args>
    static void LogFormat(std::string_view /*format*/, const Args&... /*args*/) {}
    template <class... Args>
    static void LogFormat(const Engine::Object* /*context*/, std::string_view /*format*/,
                          const Args&... /*args*/) {}
    static void LogWarning(std::string_view /*message*/, const Engine::Object* /*context*/ = nullptr) {}
    template <class... Args>
    static void LogWarningFormat(std::string_view /*format*/, const Args&... /*args*/) {}
    template <class... Args>
    static void LogWarningFormat(const Engine::Object* /*context*/, std::string_view /*format*/,
                                 const Args&... /*args*/) {}

    static void Assert(bool /*condition*/) {}
    static void Assert(bool /*condition*/, std::string_view /*message*/) {}
    template <class... Args>
    static void Assert(bool /*condition*/, std::string_view /*format*/, const Args&... /*args*/) {}

    static void Break() {}
    static void ClearDeveloperConsole() {}

    // The optional colour, duration and depth test are taken as given and ignored.
    template <class... Options>
    static void DrawLine(const Engine::Vec3& /*start*/, const Engine::Vec3& /*end*/,
                         const Options&... /*options*/) {}
    template <class... Options>
    static void DrawRay(const Engine::Vec3& /*start*/, const Engine::Vec3& /*direction*/,
                        const Options&... /*options*/) {}
};
