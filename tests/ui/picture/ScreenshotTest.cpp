#include "ui/picture/Screenshot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/ApplicationFolders.h"
#include "engine/device/DeviceClock.h"
#include "engine/loop/Screen.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/CoroutineManager.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {
namespace ScreenshotTests {

using Brevant::UI::Screenshot;
using namespace std::chrono;

sys_seconds at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

struct Loaded {
    std::shared_ptr<Engine::Texture> picture;
    std::string path;
};

class ScreenshotTest : public TestSupport::EngineFixture {
protected:
    void SetUpSession() override { Engine::ApplicationFolders::RedirectForTests(folders.Path()); }
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::SceneObject::Create("Root")->AddComponent<Brevant::Core::Manager::CoroutineManager>();
        Engine::Screen::SetSize(750, 1334);
        Engine::DeviceClock::SetZoneOffsetForTests(hours{9});
        Engine::DeviceClock::FreezeForTests(at(2024, 3, 5, 0, 15, 2));
    }

    std::optional<Loaded> load(const Engine::Rect& rect) {
        std::optional<Loaded> loaded;
        Screenshot::Load(rect, [&loaded](std::shared_ptr<Engine::Texture> picture, const std::string& path) {
            loaded = Loaded{std::move(picture), path};
        });
        Frames(1);
        return loaded;
    }

    std::filesystem::path shotFolder() const {
        return std::filesystem::path(Engine::ApplicationFolders::PersistentDataPath()) / "Screenshot";
    }

    TestSupport::TempDir folders{"brevant-screenshot"};
};

TEST_F(ScreenshotTest, TheFileIsNamedAfterTheLocalTime) {
    struct Case {
        sys_seconds local;
        const char* name;
    };
    for (const Case& c : {Case{at(2024, 3, 5, 9, 15, 2), "20240305_091502.png"},
                          Case{at(1999, 12, 31, 23, 59, 59), "19991231_235959.png"},
                          Case{at(2031, 1, 1, 0, 0, 0), "20310101_000000.png"}}) {
        EXPECT_EQ(Screenshot::CacheFileName(c.local), c.name);
    }
}

TEST_F(ScreenshotTest, ACaptureWaitsForTheEndOfTheFrameAndKeepsItsPng) {
    std::optional<Loaded> loaded;
    Screenshot::Load(Screenshot::RectFullScreen,
                     [&loaded](std::shared_ptr<Engine::Texture> picture, const std::string& path) {
                         loaded = Loaded{std::move(picture), path};
                     });
    EXPECT_FALSE(loaded) << "nothing is read before the frame is drawn";
    Frames(1);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->picture);
    EXPECT_EQ(loaded->path, (shotFolder() / "20240305_091502.png").string());
    auto written = Engine::Texture::FromFile(loaded->path);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->Width(), 750);
    EXPECT_EQ(written->Height(), 1334);
    EXPECT_EQ(written->ReadPixels(), loaded->picture->ReadPixels());
}

TEST_F(ScreenshotTest, TheRectangleIsAFractionOfTheScreen) {
    struct Case {
        Engine::Rect rect;
        int width;
        int height;
    };
    for (const Case& c :
         {Case{Screenshot::RectFullScreen, 750, 1334}, Case{{0.0f, 0.5f, 1.0f, 0.5f}, 750, 667},
          Case{{0.5f, 0.0f, 0.5f, 0.25f}, 375, 334}}) {
        auto loaded = load(c.rect);
        ASSERT_TRUE(loaded && loaded->picture);
        EXPECT_EQ(loaded->picture->Width(), c.width);
        EXPECT_EQ(loaded->picture->Height(), c.height);
    }
}

TEST_F(ScreenshotTest, TwoCapturesInOneSecondShareOneFile) {
    auto first = load(Screenshot::RectFullScreen);
    auto second = load({0.0f, 0.0f, 0.5f, 0.5f});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->path, second->path);
    EXPECT_EQ(Engine::Texture::FromFile(second->path)->Width(), 375) << "the later capture replaced the file";
    Engine::DeviceClock::AdvanceForTests(seconds{1});
    auto third = load(Screenshot::RectFullScreen);
    ASSERT_TRUE(third);
    EXPECT_NE(third->path, first->path);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenGivesNoPicture) {
    std::filesystem::create_directories(shotFolder().parent_path());
    std::ofstream(shotFolder()) << "a file where the folder belongs";
    TestSupport::LogCapture log;
    auto loaded = load(Screenshot::RectFullScreen);
    ASSERT_TRUE(loaded) << "the caller still hears back";
    EXPECT_FALSE(loaded->picture);
    EXPECT_EQ(loaded->path, "");
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace ScreenshotTests
}  // namespace
