#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Session.h"

namespace Engine {
namespace {

// Guards stderr and the sinks, which every session's lines reach through the one process.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

struct LogSinkState {
    static constexpr SessionStage kSessionStage = SessionStage::Log;
    Log::Sink sink;
};

Log::Sink& currentSink() {
    return Session::Current().Get<LogSinkState>().sink;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // Found before the lock is taken: a state being made may log, and making one takes the session's lock.
    Log::Sink& sink = currentSink();
    std::lock_guard lock(logMutex());
    if (sink) {
        sink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Log::Sink& current = currentSink();
    std::lock_guard lock(logMutex());
    Sink previous = std::move(current);
    current = std::move(sink);
    return previous;
}

}  // namespace Engine
