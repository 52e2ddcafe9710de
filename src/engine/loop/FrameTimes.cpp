/*
 * Takes each frame's duration in seconds and stores it as milliseconds: it overwrites the last
 * value and, once keeping is on, also joins a list. The summary and the written file both come
 * from that list, which stays in frame order and grows for as long as frames are recorded.
 */
#include "engine/loop/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/core/Session.h"

namespace Engine {
namespace {

struct FrameTimesState {
    static constexpr SessionStage kSessionStage = SessionStage::Loop;
    double lastMilliseconds = 0.0;
    bool keeping = false;
    std::vector<float> kept;
};

FrameTimesState& frameTimesState() {
    return Session::Current().Get<FrameTimesState>();
}

// The nearest-rank percentile of sorted times.
double percentile(const std::vector<float>& sorted, std::size_t percent) {
    // Rounds up: of 10 times, 50 percent gives (500 + 99) / 100 = 5, the fifth, and 99 percent
    // gives 1089 / 100 = 10, the last. The list must not be empty.
    const std::size_t rank = (sorted.size() * percent + 99) / 100;
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

std::string milliseconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

void FrameTimes::Record(double seconds) {
    FrameTimesState& s = frameTimesState();
    s.lastMilliseconds = seconds * 1000.0;
    if (s.keeping) {
        s.kept.push_back(static_cast<float>(s.lastMilliseconds));
    }
}

double FrameTimes::LastMilliseconds() {
    return frameTimesState().lastMilliseconds;
}

void FrameTimes::StartKeeping() {
    frameTimesState().keeping = true;
}

// Refers to the live list, whose elements a later Record may move.
const std::vector<float>& FrameTimes::KeptMilliseconds() {
    return frameTimesState().kept;
}

FrameTimes::Summary FrameTimes::Summarize() {
    // Sorts a copy, so that WriteKept still writes the frames in the order they ran.
    std::vector<float> sorted = frameTimesState().kept;
    if (sorted.empty()) {
        return {};
    }
    std::sort(sorted.begin(), sorted.end());
    return Summary{sorted.size(), percentile(sorted, 50), percentile(sorted, 99), sorted.back()};
}

std::string FrameTimes::Describe(const Summary& summary) {
    return std::to_string(summary.frames) + " frames: p50 " + milliseconds(summary.p50Milliseconds) +
           " ms, p99 " + milliseconds(summary.p99Milliseconds) + " ms, longest " +
           milliseconds(summary.longestMilliseconds) + " ms";
}

bool FrameTimes::WriteKept(const std::string& path) {
    std::ofstream file(path);
    // After a failed open these writes do nothing, and the stream's failed state makes the result
    // false.
    for (float value : frameTimesState().kept) {
        file << milliseconds(value) << '\n';
    }
    return static_cast<bool>(file);
}

}  // namespace Engine
