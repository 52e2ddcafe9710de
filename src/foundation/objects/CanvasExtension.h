#pragma once

#include <vector>

#include "engine/scene/Canvas.h"

namespace Brevant::Extensions::Objects {

// Which canvas is drawn in front: the back key presses the button on the front-most one, and a popup
// canvas is brought in front of its peers.
class CanvasExtension {
public:
    // A camera canvas without its camera draws as an overlay.
    static Engine::CanvasRenderMode GetNetRenderMode(const Engine::Canvas& canvas);
    // Positive when `mine` is drawn in front of `other`, negative when behind, 0 when neither is: overlays
    // before camera canvases before world canvases; overlays by sorting order; camera canvases by camera
    // depth, sorting layer, sorting order, then the nearer plane.
    static int ComparePriority(const Engine::Canvas& mine, const Engine::Canvas& other);
    // Every active and enabled canvas of the loaded scenes whose own render mode is `mode` (or `other`).
    static std::vector<Engine::Canvas*> findCanvases(Engine::CanvasRenderMode mode);
    static std::vector<Engine::Canvas*> findCanvases(Engine::CanvasRenderMode mode,
                                                     Engine::CanvasRenderMode other);
    // Among the overlay and camera canvases that draw as overlays, one with the highest sorting order
    // not in the list; none when there is none.
    static Engine::Canvas* GetFront(const std::vector<int>& ignoreSortingOrders);
    // Brings the canvas in front of its peers (of its net mode; camera canvases among those of its
    // camera): its order becomes the front peer's plus 1, a peer of the same order passed too. A world
    // canvas stays as it is, with a warning.
    static void ToFront(Engine::Canvas& canvas, const std::vector<int>& ignoreSortingOrders);
};

}  // namespace Brevant::Extensions::Objects
