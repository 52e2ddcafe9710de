#pragma once

#include <cstdint>
#include <string_view>

namespace QuentaGameLib {

// The service's call log, written to the platform's information log while isDebugBuild() is on (set
// through the reference; a new session starts with it off). A line
// names the call and how it ended, never what went in or came back: those carry transfer codes,
// passwords, tokens and account ids.
class QGLLog {
public:
    static bool& isDebugBuild();

    static void Call(std::string_view method);
    static void Answered(std::string_view method);
    static void Failed(std::string_view method, std::int32_t code);
};

}  // namespace QuentaGameLib
