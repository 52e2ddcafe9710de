#pragma once

#include "engine/scene/Canvas.h"

namespace Brevant::Extensions::Objects {

// Which of two canvases is drawn in front: the back key presses the button on the front-most one.
class CanvasExtension {
public:
    // A camera canvas without its camera draws as an overlay.
    static Engine::CanvasRenderMode GetNetRenderMode(const Engine::Canvas& canvas);
    // Positive when `mine` is drawn in front of `other`, negative when behind, 0 when neither is: overlays
    // before camera canvases before world canvases; overlays by sorting order; camera canvases by camera
    // depth, sorting layer, sorting order, then the nearer plane.
    static int ComparePriority(const Engine::Canvas& mine, const Engine::Canvas& other);
};

}  // namespace Brevant::Extensions::Objects
