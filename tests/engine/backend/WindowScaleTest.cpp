/*
 * Checks the sums that tie a desktop window to the screen it shows. FitToDisplay picks a window
 * size, the scale follows from that window and the screen, and the same scale then turns taps into
 * screen positions and resized windows into screen sizes. Parse reads a size from text and gives
 * no value for anything malformed.
 */
#include "engine/backend/WindowScale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
namespace WindowScales {

using Engine::WindowScale;
using Size = WindowScale::Size;

// Nine tenths of 800 is 720, and 720 x 1080 / 1920 gives a width of 405. On 1080 rows the height
// is 972 and the width 546.75, rounded to 547. At 2400 rows the limit of 2160 exceeds the screen's
// 1920, so the window is not enlarged; a height of 0 sets no limit.
TEST(WindowScaleTest, AFittedWindowKeepsTheScreensShapeWithinNineTenthsOfTheDisplaysHeight) {
    const struct {
        const char* what;
        Size screen;
        int displayHeight;
        Size window;
    } cases[] = {
        {"a laptop's 800 rows", {1080, 1920}, 800, {405, 720}},
        {"a full-HD display", {1080, 1920}, 1080, {547, 972}},
        {"a display taller than the screen needs", {1080, 1920}, 2400, {1080, 1920}},
        {"a tablet's screen", {1536, 2048}, 800, {540, 720}},
        {"a display that tells no height", {1080, 1920}, 0, {1080, 1920}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowScale::FitToDisplay(c.screen, c.displayHeight), c.window) << c.what;
    }
}

TEST(WindowScaleTest, TapsMapThroughTheScaleOntoTheScreenFromItsLowerLeft) {
    // The scale is window over screen, 405 / 1080 = 0.375, so going from window to screen means
    // dividing by it.
    const WindowScale scale({1080, 1920}, {405, 720});
    EXPECT_FLOAT_EQ(scale.Scale(), 0.375f);
    // Dividing gives 202.5 / 0.375 = 540 across and 360 / 0.375 = 960 down, and y is then taken
    // from the height passed in: 1920 - 960 = 960.
    const Engine::Vec2 middle = scale.ToScreen({202.5f, 360.0f}, 1920);
    EXPECT_FLOAT_EQ(middle.x, 540.0f);
    EXPECT_FLOAT_EQ(middle.y, 960.0f);
    // The corners show the turn most clearly: the window's top is the screen's full height and its
    // bottom is 0.
    const Engine::Vec2 topLeft = scale.ToScreen({0.0f, 0.0f}, 1920);
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 1920.0f);
    const Engine::Vec2 lowerRight = scale.ToScreen({405.0f, 720.0f}, 1920);
    EXPECT_FLOAT_EQ(lowerRight.x, 1080.0f);
    EXPECT_FLOAT_EQ(lowerRight.y, 0.0f);
}

// Resizing keeps the scale the window opened with: a wider window is a wider screen, not a stretched one.
TEST(WindowScaleTest, AResizedWindowGivesTheScreenItsShapeAtTheSameScale) {
    const WindowScale scale({1080, 1920}, {405, 720});
    EXPECT_EQ(scale.ScreenFor({405, 720}), (Size{1080, 1920}));
    EXPECT_EQ(scale.ScreenFor({810, 720}), (Size{2160, 1920}));
    // 300 / 0.375 is exactly 800, while 400 / 0.375 is 1066.67 and is rounded to the nearest whole
    // number, 1067.
    EXPECT_EQ(scale.ScreenFor({300, 400}), (Size{800, 1067}));
    EXPECT_EQ(scale.ScreenFor({0, 0}), (Size{1, 1})) << "a screen never shrinks to nothing";
    EXPECT_EQ(WindowScale().ScreenFor({320, 480}), (Size{320, 480})) << "unscaled, the screen is the window";
}

// Both numbers must be there, whole and above zero, joined by one small x. Nothing may stand
// before or after them, so a leading space or a third number makes the whole text invalid.
TEST(WindowScaleTest, ASizeIsWrittenWidthByHeightInWholePositiveNumbers) {
    const struct {
        const char* text;
        std::optional<Size> size;
    } cases[] = {
        {"540x960", Size{540, 960}}, {"1x1", Size{1, 1}}, {"540", std::nullopt},   {"x960", std::nullopt},
        {"540x", std::nullopt},      {"0x960", std::nullopt}, {"-540x960", std::nullopt}, {"540X960", std::nullopt},
        {"540x960x2", std::nullopt}, {" 540x960", std::nullopt}, {"5.5x9", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowScale::Parse(c.text), c.size) << c.text;
    }
}

}  // namespace WindowScales
}  // namespace
