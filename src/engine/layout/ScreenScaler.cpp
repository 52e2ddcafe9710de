/*
 * Works out a canvas scale from the screen size and the settings, and hands it to the canvas in
 * the late update. Setters only mark the kept factor stale, so several changes in one frame cost
 * one calculation.
 */
#include "engine/layout/ScreenScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/loop/Screen.h"
#include "engine/scene/Canvas.h"

namespace Engine {
namespace {

bool positive(float value, const char* what) {
    if (std::isfinite(value) && value > 0.0f) {
        return true;
    }
    Log::Error(std::string("A screen scaler refuses ") + what + " that is not a positive number");
    return false;
}

}  // namespace

void ScreenScaler::SetScaleFactor(float factor) {
    if (positive(factor, "a scale factor")) {
        scaleFactor_ = factor;
        stale_ = true;
    }
}

void ScreenScaler::SetReferenceSize(Vec2 size) {
    if (positive(size.x, "a reference width") && positive(size.y, "a reference height")) {
        reference_ = size;
        stale_ = true;
    }
}

void ScreenScaler::SetMatch(float match) {
    if (std::isfinite(match)) {
        match_ = std::clamp(match, 0.0f, 1.0f);
        stale_ = true;
    }
}

float ScreenScaler::FactorFor(Vec2 screen) const {
    // A screen without area has no usable ratio, so the fixed factor stands in.
    if (mode_ == ScaleMode::ConstantPixels || screen.x <= 0.0f || screen.y <= 0.0f) {
        return scaleFactor_;
    }
    // For a reference of 1080 by 1920, a screen of 2160 by 1920 gives logarithms 1 and 0; match
    // 0.5 makes 0.5, a factor of about 1.41.
    float byWidth = std::log2(screen.x / reference_.x);
    float byHeight = std::log2(screen.y / reference_.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

void ScreenScaler::OnLateUpdate() {
    // Looked up again each frame until the object has a canvas.
    if (!canvas_) {
        canvas_ = GetComponent<Canvas>();
        if (!canvas_) {
            return;
        }
    }
    const Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (stale_ || screen != forScreen_) {
        factor_ = FactorFor(screen);
        forScreen_ = screen;
        stale_ = false;
    }
    Canvas* canvas = canvas_.Get();
    // Compared with the canvas's own value, so a factor set on it elsewhere is replaced here.
    if (factor_ != canvas->ScaleFactor()) {
        canvas->SetScaleFactor(factor_);
    }
}

}  // namespace Engine
