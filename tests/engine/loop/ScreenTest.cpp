/*
 * Checks where the screen's size, safe area and sleep timeout come from and how long a set value
 * lasts. The size is read from the settings until SetSize replaces it, and the safe area covers
 * the whole screen until one is set. A new Session drops the safe area and the sleep timeout that
 * were set.
 */
#include "engine/loop/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"

namespace {

using Engine::Screen;
using Engine::ScreenRect;

TEST(ScreenTest, SizeComesFromTheSettingsUntilSet) {
    Engine::Settings::Override("screen.width", "720");
    Engine::Settings::Override("screen.height", "1280");
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{0, 0, 720, 1280}));

    // The set size wins over the overrides above, and the safe area follows it.
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{0, 0, 1920, 1080}));
}

TEST(ScreenTest, PortraitPhoneWhenNotConfigured) {
    Engine::Settings::Override("screen.width", "");
    Engine::Settings::Override("screen.height", "");
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

TEST(ScreenTest, SafeAreaAndSleepTimeoutKeepWhatIsSetUntilReset) {
    Screen::SetSafeArea({0, 102, 1080, 1718});
    // A size set after the safe area must not put the full-screen area back.
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{0, 102, 1080, 1718}));

    EXPECT_EQ(Screen::SleepTimeout(), Screen::kSystemSleepSetting);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kNeverSleep);

    Engine::Session next;
    EXPECT_EQ(Screen::SleepTimeout(), Screen::kSystemSleepSetting);
    EXPECT_EQ(Screen::SafeArea(),
              (ScreenRect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}));
}

}  // namespace
