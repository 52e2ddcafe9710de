#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace FoundationTests {

// Collects what is written to the platform's log while it lives (from any thread).
class LogCapture {
public:
    LogCapture() {
        previous_ = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Engine::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> errors;
        for (const auto& line : lines_) {
            if (line.level == Engine::LogLevel::Error) {
                errors.push_back(line.text);
            }
        }
        return errors;
    }
    size_t LineCount() const {
        std::lock_guard lock(mutex_);
        return lines_.size();
    }

private:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Engine::Log::Sink previous_;
};

}  // namespace FoundationTests
