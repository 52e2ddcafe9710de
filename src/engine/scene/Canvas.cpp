/*
 * Tracks the session's enabled canvases and fits root canvases to the screen. Changes that can
 * affect what is drawn, or in which order, raise one shared revision number, which a reader can
 * compare with the last value it saw. A nested canvas finds its root, scale factor and sorting by
 * climbing the transform tree on each call, so moving it in the tree leaves no stale parent
 * behind. FitToScreen turns the covered pixels and the scale factor into a transform and a layout
 * size.
 */
#include "engine/scene/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Session.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct CanvasState {
    std::vector<Canvas*> enabled;
    uint64_t revision = 1;
};

CanvasState& canvasState() {
    return Session::Current().Get<CanvasState>();
}

}  // namespace

const std::vector<Canvas*>& Canvas::AllEnabled() {
    return canvasState().enabled;
}

uint64_t Canvas::StructureRevision() {
    return canvasState().revision;
}

void Canvas::StructureChanged() {
    ++canvasState().revision;
}

void Canvas::OnCreate() {
    // Needed before OnEnable, whose FitToScreen does nothing on an object without a layout
    // rectangle.
    LayoutRect::Ensure(GetSceneObject());
}

// A root canvas covers the screen from the start, so that what is built on it is placed against the
// screen before the first layout pass.
void Canvas::OnEnable() {
    canvasState().enabled.push_back(this);
    StructureChanged();
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(canvasState().enabled, this);
    StructureChanged();
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode != renderMode_) {
        renderMode_ = mode;
        StructureChanged();
    }
}

// A null camera stands for the overlay pass. A ScreenCamera canvas with no camera set compares
// null with null and so is drawn there.
bool Canvas::DrawsFor(const Camera* camera) const {
    switch (renderMode_) {
        case CanvasRenderMode::ScreenOverlay:
            return camera == nullptr;
        case CanvasRenderMode::ScreenCamera:
            return camera == WorldCamera();
        case CanvasRenderMode::World:
            return camera != nullptr;
    }
    return false;
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    StructureChanged();
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = RootCanvas();
    switch (root->renderMode_) {
        case CanvasRenderMode::ScreenOverlay:
            return nullptr;
        case CanvasRenderMode::ScreenCamera:
            return root->camera_.Get();
        case CanvasRenderMode::World:
            return root->camera_ ? root->camera_.Get() : Camera::Main();
    }
    return nullptr;
}

void Canvas::SetSortingLayerName(std::string name) {
    sortingLayer_ = std::move(name);
    StructureChanged();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    StructureChanged();
}

void Canvas::SetOverrideSorting(bool override) {
    overrideSorting_ = override;
    StructureChanged();
}

// The climb starts at the parent, so a canvas never finds itself, and it passes over disabled
// canvases: with A above a disabled B above C, the parent of C is A.
Canvas* Canvas::parentCanvas() const {
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        if (auto* canvas = t->GetComponent<Canvas>(); canvas && canvas->Enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* parent = root->parentCanvas()) {
        root = parent;
    }
    return root;
}

// Stops at the nearest canvas that overrides the sorting, even when others lie above it. If B
// overrides inside root A, a plain canvas C inside B sorts with B.
const Canvas* Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        const Canvas* parent = canvas->parentCanvas();
        if (!parent) {
            break;
        }
        canvas = parent;
    }
    return canvas;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    return root->scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // FitToScreen divides by the factor, so zero, negative and non-finite values are refused and
    // the previous factor stays.
    if (!std::isfinite(factor) || factor <= 0.0f) {
        Log::Error("A canvas's scale factor must be a positive number: " + Name());
        return;
    }
    scaleFactor_ = factor;
}

Rect Canvas::coveredPixels() const {
    if (renderMode_ == CanvasRenderMode::ScreenCamera && camera_) {
        return camera_->PixelRect();
    }
    return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::FitToScreen() {
    if (renderMode_ == CanvasRenderMode::World || !IsRootCanvas()) {
        return;
    }
    LayoutRect* rect = GetTransform()->GetLayoutRect();
    if (!rect) {
        return;
    }
    Rect pixels = coveredPixels();
    float scale = scaleFactor_;
    // For an overlay of 1920 by 1080 pixels with a scale factor of 2, the position is (960, 540),
    // the scale 2 and the layout size 960 by 540 units, which again cover 1920 by 1080 pixels.
    Vec3 position{pixels.Center().x, pixels.Center().y, 0.0f};
    Quaternion rotation;
    if (renderMode_ == CanvasRenderMode::ScreenCamera && camera_) {
        // An orthographic view is twice its size high. Size 5 over 1000 pixels gives 0.01 world
        // units per pixel, so a scale factor of 2 becomes a transform scale of 0.02. The lower
        // bound of 1 avoids dividing by a zero height.
        float worldPerPixel = 2.0f * camera_->OrthographicSize() / std::max(1.0f, pixels.height);
        position = camera_->ScreenToWorldPoint({position.x, position.y, planeDistance_});
        rotation = camera_->GetTransform()->Rotation();
        scale *= worldPerPixel;
    }
    Transform* t = GetTransform();
    // The transform is written only where a value differs, so the call made each frame leaves a
    // settled canvas's transform untouched.
    if (t->Position() != position) {
        t->SetPosition(position);
    }
    Quaternion current = t->Rotation();
    if (current.x != rotation.x || current.y != rotation.y || current.z != rotation.z ||
        current.w != rotation.w) {
        t->SetRotation(rotation);
    }
    if (t->LocalScale() != Vec3{scale, scale, scale}) {
        t->SetLocalScale({scale, scale, scale});
    }
    // Divided by the plain scale factor, not by `scale`: the size is in layout units, and the
    // world size of a pixel belongs to the transform alone.
    rect->SetSize(pixels.width / scaleFactor_, pixels.height / scaleFactor_);
}

}  // namespace Engine
