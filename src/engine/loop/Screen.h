#pragma once

namespace Engine {

// A rectangle in screen pixels, origin at the lower left (as touch positions are).
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const ScreenRect&) const = default;
};

// The screen the game draws on. Its size comes from the settings "screen.width" and "screen.height"
// (a portrait phone, 1080 x 1920, when missing) until a window backend or a test sets it. The safe
// area, the part not covered by notches and rounded corners, is the whole screen unless set. Its pixel
// density comes from the setting "screen.dpi" (160 when missing) until set; the density is the dots
// per inch over 160, so that a distance in pixels meant for a 160-dpi screen is that many times longer.
class Screen {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static ScreenRect SafeArea();
    static void SetSafeArea(const ScreenRect& area);
    static float Dpi();
    // Not a positive number: ignored.
    static void SetDpi(float dpi);
    static float Density();

    // Seconds without input before the screen dims, or one of the two constants above.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace Engine
