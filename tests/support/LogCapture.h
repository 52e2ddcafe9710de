/*
 * Installs itself as the log's sink, keeps each line with its level, and puts the earlier sink
 * back when it ends. The sink and the readers share one mutex, and readers return copies, so a
 * test may query while other threads still log. Nested captures have to end in the reverse order
 * of their making, or a sink of an ended capture would be restored.
 */
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

// Collects what is written to the platform's log while it lives (from any thread).
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, which is why copying is deleted. Lines are not
        // passed on to the previous sink.
        previous_ = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Engine::Log::SetSink(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const { return At(Engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return At(Engine::LogLevel::Warning); }
    // Matches the level exactly; it is not a threshold, so asking for warnings leaves errors out.
    std::vector<std::string> At(Engine::LogLevel level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> found;
        for (const auto& line : lines_) {
            if (line.level == level) {
                found.push_back(line.text);
            }
        }
        return found;
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> all;
        for (const auto& line : lines_) {
            all.push_back(line.text);
        }
        return all;
    }
    // How many lines hold the text.
    size_t Count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        size_t count = 0;
        for (const auto& line : lines_) {
            // Counts lines, not occurrences: a line that holds the text twice adds one.
            count += line.text.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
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

}  // namespace TestSupport
