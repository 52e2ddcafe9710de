#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ScaleMode {
    ConstantPixels,   // one layout unit is `ScaleFactor` pixels on every screen
    ScaleWithScreen,  // the layout is drawn for a reference screen and scaled to the real one
};

// Sets the scale factor of the canvas on its object each frame. Scaled with the screen, the factor
// goes between the width's ratio to the reference width (match 0) and the height's to the reference
// height (match 1), evenly on a logarithmic scale, so that halfway a screen twice as wide and half as
// tall keeps the reference's scale. Values that are not positive numbers are refused and logged.
class Canvas;

class ScreenScaler : public Component {
public:
    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode mode) {
        mode_ = mode;
        stale_ = true;
    }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    Vec2 ReferenceSize() const { return reference_; }
    void SetReferenceSize(Vec2 size);
    float Match() const { return match_; }
    // Clamped to [0, 1].
    void SetMatch(float match);

    // The factor for a screen of this size.
    float FactorFor(Vec2 screen) const;

protected:
    void OnLateUpdate() override;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixels;
    float scaleFactor_ = 1.0f;
    Vec2 reference_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    // Every frame asks; the factor is worked out again only when the screen or a setting changed.
    bool stale_ = true;
    Vec2 forScreen_{};
    float factor_ = 1.0f;
    Ref<Canvas> canvas_;
};

}  // namespace Engine
