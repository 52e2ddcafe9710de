/*
 * Turns the safe area from pixels into anchor fractions, and touches the anchors only when the
 * area or screen size differs from the last one applied.
 */
#include "engine/layout/SafeAreaFit.h"

#include "engine/scene/LayoutRect.h"

namespace Engine {

void SafeAreaFit::OnLateUpdate() {
    ScreenRect area = Screen::SafeArea();
    int width = Screen::Width();
    int height = Screen::Height();
    if (area == applied_ && width == width_ && height == height_) {
        return;
    }
    // Returning before anything is recorded avoids dividing by zero.
    if (width <= 0 || height <= 0) {
        return;
    }
    applied_ = area;
    width_ = width;
    height_ = height;
    auto w = static_cast<float>(width);
    auto h = static_cast<float>(height);
    Rect()->SetAnchorMin({area.x / w, area.y / h});
    Rect()->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace Engine
