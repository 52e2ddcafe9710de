/*
 * Captures part of the screen as a texture, writes it as a PNG and hands both to a callback. Load
 * asks for the frame to be drawn and starts a routine that waits for the frame's end, reads the
 * pixels, saves them and reports. A save that fails turns the whole capture into a failed one.
 */
#include "ui/picture/Screenshot.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/device/ApplicationFolders.h"
#include "engine/device/DeviceClock.h"
#include "engine/loop/FrameDrawing.h"
#include "engine/loop/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/Routine.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "framework/base/CoroutineManager.h"

namespace Brevant::UI {

namespace {

Engine::Routine loadAtEndOfFrame(Engine::Rect rect, Screenshot::OnLoad onLoad) {
    co_yield Engine::WaitForEndOfFrame{};
    // The size is read after the wait, so the fractions are scaled by the screen as it is in the
    // captured frame: at 1080 by 1920, {0, 0.5, 1, 0.5} becomes {0, 960, 1080, 960}.
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    std::shared_ptr<Engine::Texture> picture = Engine::ScreenCapture::Read(
        {width * rect.x, height * rect.y, width * rect.width, height * rect.height});
    std::optional<std::string> path;
    if (picture) {
        path = Screenshot::saveScreenshotToCache(*picture);
    }
    // A picture without its file cannot be shared, so it counts as a failed capture.
    if (!path) {
        picture = nullptr;
    }
    Extensions::ActionExtension::SafeCall(onLoad, std::move(picture), path.value_or(""));
}

}  // namespace

void Screenshot::Load(const Engine::Rect& rect, OnLoad onLoad) {
    // The picture is this frame's, which a run that draws only the frames asked for draws too.
    Engine::FrameDrawing::AskForThisFrame();
    Core::Manager::CoroutineManager::Coroutine(loadAtEndOfFrame(rect, std::move(onLoad)));
}

std::string Screenshot::CacheFileName(std::chrono::system_clock::time_point localTime) {
    using namespace std::chrono;
    // Cutting at midnight gives the date from the whole days and the time from the rest; the fifth
    // of March at 07:08:09 ends in "0305_070809.png".
    const auto day = floor<days>(localTime);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(localTime - day)};
    return Solvane::CompositeFormat::Format(
        "{0}{1:00}{2:00}_{3:00}{4:00}{5:00}.png", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
        time.minutes().count(), time.seconds().count());
}

std::optional<std::string> Screenshot::saveScreenshotToCache(const Engine::Texture& picture) {
    const std::vector<uint8_t> png = picture.EncodeToPng();
    const std::filesystem::path folder = Engine::ApplicationFolders::PersistentDataPath() + "/Screenshot";
    std::error_code error;
    // With an error code this call does not throw; a folder that could not be made shows up below
    // as a file that does not open.
    std::filesystem::create_directories(folder, error);
    const std::string path = folder.string() + "/" + CacheFileName(Engine::DeviceClock::LocalNow());
    Debug::Log(path);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    file.close();
    // Tested after the close, because buffered bytes may fail to be written only then.
    if (png.empty() || !file) {
        Debug::LogError("The screenshot could not be written to " + path);
        return std::nullopt;
    }
    return path;
}

}  // namespace Brevant::UI
