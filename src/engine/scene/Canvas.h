#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class LayoutRect;

enum class CanvasRenderMode {
    ScreenOverlay,  // in screen pixels, drawn over every camera's picture
    ScreenCamera,   // in front of one camera, at its plane distance, drawn by that camera only
    World,          // a rectangle in the world, drawn by every camera that sees its layer
};

// The root of a screen layout and of what is drawn on it. A root canvas in a screen mode covers the
// screen (or its camera's part of it): its rectangle is the screen's size in layout units, which its
// scale factor turns into pixels. A canvas below another one is nested: it takes its root's scale
// factor and draws within its root's order, unless it overrides the sorting with a sorting layer and
// order of its own. A canvas keeps a layout rectangle on its object.
class Canvas : public Component {
public:
    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& AllEnabled();
    // Moves on whenever something that decides which canvas draws what, and in which order, may have
    // changed: an object moved in the tree, a canvas or a drawn thing came or went.
    static uint64_t StructureRevision();
    static void StructureChanged();

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode);
    // The camera of a camera canvas (without one it draws as an overlay), and the camera a world canvas
    // is seen through for touches (without one, the main camera).
    Camera* WorldCamera() const { return camera_.Get(); }
    void SetWorldCamera(Camera* camera);
    // Whether what it holds is drawn in the view of `camera`, or with none in the screen overlay.
    bool DrawsFor(const Camera* camera) const;
    // How far in front of its camera a camera canvas stands, in world units.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    // The camera that touches on this canvas are seen through; none for an overlay.
    Camera* EventCamera() const;

    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override);

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The canvas whose sorting this one draws with: itself when it is a root or overrides the sorting,
    // else its parent canvas's.
    const Canvas* SortingCanvas() const;

    // Layout units to screen pixels. A nested canvas reads its root's.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    // Fits a root canvas in a screen mode to its part of the screen; the layout pass calls it each frame
    // before it lays anything out, and it changes nothing when nothing moved.
    void FitToScreen();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas* parentCanvas() const;
    // The screen pixels the canvas covers: the screen, or its camera's part.
    Rect coveredPixels() const;

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100.0f;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

}  // namespace Engine
