#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The platform's log. Lines go to standard error unless a sink is installed; tests install one to read
// back what was written. Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns the previous sink; an empty sink restores standard error.
    static Sink SetSink(Sink sink);
};

}  // namespace Engine
