/*
 * Decides which of two canvases is drawn in front. ComparePriority first settles the mode each one
 * effectively draws in; different modes are decided by rank, equal ones by the rule for that mode.
 * Only the sign of a result counts, since some branches return 1 or -1 and others a difference.
 */
#include "foundation/objects/CanvasExtension.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace Brevant::Extensions::Objects {
namespace {

using Engine::CanvasRenderMode;

// Overlays draw over cameras' canvases, which draw over world canvases.
int modeRank(CanvasRenderMode mode) {
    switch (mode) {
        case CanvasRenderMode::ScreenOverlay:
            return 2;
        case CanvasRenderMode::ScreenCamera:
            return 1;
        case CanvasRenderMode::World:
            return 0;
    }
    return 0;
}

// Both canvases must have a camera, as it is dereferenced here; ComparePriority ensures that,
// because GetNetRenderMode reports a canvas without one as an overlay.
int compareCameraCanvases(const Engine::Canvas& mine, const Engine::Canvas& other) {
    float myDepth = mine.WorldCamera()->Depth();
    float otherDepth = other.WorldCamera()->Depth();
    if (myDepth != otherDepth) {
        return myDepth > otherDepth ? 1 : -1;
    }
    int layers = Engine::SortingLayers::Rank(mine.SortingLayerName()) -
                 Engine::SortingLayers::Rank(other.SortingLayerName());
    if (layers != 0) {
        return layers;
    }
    if (mine.SortingOrder() != other.SortingOrder()) {
        return mine.SortingOrder() - other.SortingOrder();
    }
    float myPlane = std::abs(mine.PlaneDistance());
    float otherPlane = std::abs(other.PlaneDistance());
    if (myPlane == otherPlane) {
        return 0;
    }
    // The nearer plane wins, so the test runs opposite to the one on depth: distances 5 and 10
    // give 1.
    return myPlane < otherPlane ? 1 : -1;
}

}  // namespace

CanvasRenderMode CanvasExtension::GetNetRenderMode(const Engine::Canvas& canvas) {
    if (canvas.RenderMode() == CanvasRenderMode::ScreenCamera && !canvas.WorldCamera()) {
        return CanvasRenderMode::ScreenOverlay;
    }
    return canvas.RenderMode();
}

int CanvasExtension::ComparePriority(const Engine::Canvas& mine, const Engine::Canvas& other) {
    CanvasRenderMode a = GetNetRenderMode(mine);
    CanvasRenderMode b = GetNetRenderMode(other);
    if (a != b) {
        // A camera canvas without its camera has rank 2 against 1 for one that has it, so the
        // first is in front.
        return modeRank(a) > modeRank(b) ? 1 : -1;
    }
    switch (a) {
        case CanvasRenderMode::ScreenOverlay:
            return mine.SortingOrder() - other.SortingOrder();
        case CanvasRenderMode::ScreenCamera:
            return compareCameraCanvases(mine, other);
        case CanvasRenderMode::World:
            // World canvases are not ordered among themselves, whatever their distance.
            return 0;
    }
    return 0;
}

}  // namespace Brevant::Extensions::Objects
