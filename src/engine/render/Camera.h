#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class CameraClear { SolidColor, Nothing };

// Looks at the world from its object, straight down the z axis, and draws what it sees onto its part
// of the screen. The view is orthographic: its height spans twice the orthographic size in world units.
// Cameras draw in the order of their depth, lowest first; one that clears to nothing draws over the ones
// before it. Screen points are in pixels from the lower left corner; viewport points run from (0, 0) at
// the lower left of the camera's part of the screen to (1, 1) at its upper right. z passes through
// every conversion: a world z becomes the distance in front of the camera, and back.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The enabled camera tagged "MainCamera", else the first enabled one, else none.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    CameraClear ClearFlags() const { return clear_; }
    void SetClearFlags(CameraClear clear) { clear_ = clear; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // One bit per scene object layer; the camera draws the renderers whose object's layer bit is set.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const;
    // The part of the screen the camera draws onto, as fractions of the screen's size.
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect rect) { viewport_ = rect; }
    // The same part in screen pixels.
    Rect PixelRect() const;
    float Aspect() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    // World units to screen pixels, for the x and y of a point.
    Affine2D WorldToScreenMatrix() const;

private:
    friend class Rendering;

    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize_ = 5.0f;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClear clear_ = CameraClear::SolidColor;
    float depth_ = 0.0f;
    uint32_t cullingMask_ = UINT32_MAX;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    uint64_t enableSequence_ = 0;
};

}  // namespace Engine
