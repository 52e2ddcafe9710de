/*
 * Picks the main camera and converts points between world, screen and viewport.
 * WorldToScreenMatrix is built afresh at each call from the transform, the viewport and the
 * current screen size; world conversions use it or its inverse, and viewport ones go by way of
 * screen pixels. Enabling and disabling the camera add it to and remove it from Rendering, whose
 * camera list Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/loop/Screen.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Transform.h"

namespace Engine {

Camera* Camera::Main() {
    const auto& cameras = Rendering::Cameras();
    for (Camera* camera : cameras) {
        if (camera->GetSceneObject()->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

bool Camera::SeesLayer(int layer) const {
    // The range is tested first because shifting a 32-bit value by a negative count, or by 32 or
    // more, is undefined.
    return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u;
}

Rect Camera::PixelRect() const {
    auto width = static_cast<float>(Screen::Width());
    auto height = static_cast<float>(Screen::Height());
    return {viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Affine2D Camera::WorldToScreenMatrix() const {
    const Transform* t = GetTransform();
    // The view is the inverse of the camera's pose. Its scale is fixed at one, so scaling the
    // camera's object does not zoom the picture.
    Affine2D view = Affine2D::FromTrs(t->Position(), t->Rotation(), Vec3::One()).Inverse();
    Rect pixels = PixelRect();
    // A part 600 pixels high with a size of 5 gives 600 / 10 = 60 pixels per unit.
    float pixelsPerUnit = orthographicSize_ > 0.0f ? pixels.height / (2.0f * orthographicSize_) : 0.0f;
    // Applied from right to left: world to camera, units to pixels, then a shift to the middle of
    // the camera's part.
    return Affine2D::Translation(pixels.Center()) * Affine2D::Scale({pixelsPerUnit, pixelsPerUnit}) * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 screen = WorldToScreenMatrix().Apply({world.x, world.y});
    return {screen.x, screen.y, world.z - GetTransform()->Position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 world = WorldToScreenMatrix().Inverse().Apply({screen.x, screen.y});
    return {world.x, world.y, screen.z + GetTransform()->Position().z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Rect pixels = PixelRect();
    // A part without width or height answers 0 on that axis instead of dividing by zero.
    float x = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
    float y = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

void Camera::OnEnable() {
    Rendering::Add(this);
}

void Camera::OnDisable() {
    Rendering::Remove(this);
}

}  // namespace Engine
