#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Brevant::UI {

// Pictures of the screen for sharing. Each capture is also kept as a PNG under the persistent
// "/Screenshot" folder, named after the local time to the second, so two captures within one second share
// one file.
class Screenshot {
public:
    // A missing picture (and an empty path) means the capture or its file failed.
    using OnLoad = std::function<void(std::shared_ptr<Engine::Texture> picture, const std::string& path)>;

    // The whole screen, in fractions of its width and height.
    static constexpr Engine::Rect RectFullScreen{0.0f, 0.0f, 1.0f, 1.0f};

    // Captures the rectangle (fractions of the screen, from the lower left corner) once the frame is
    // finished, writes its cache copy and calls onLoad. It runs on the global routine host, so the caller
    // may end before the capture does.
    static void Load(const Engine::Rect& rect, OnLoad onLoad);
    // Writes the picture's cache copy and answers its path; none when the folder or the file cannot be
    // written (logged).
    static std::optional<std::string> saveScreenshotToCache(const Engine::Texture& picture);
    // The cache copy's file name for a local time: "yyyyMMdd_HHmmss.png".
    static std::string CacheFileName(std::chrono::system_clock::time_point localTime);
};

}  // namespace Brevant::UI
