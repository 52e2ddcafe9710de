#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/events/PointerHit.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class Graphic;

// Lets touches reach the graphics of the canvas on its object; switched off (or absent), the canvas
// takes none. On a nested canvas it takes the graphics below that canvas away from its root's hit test,
// so that one part of a screen can stop taking touches while the rest goes on. Graphics are tested against their rectangles as placed for the current placement
// epoch, and may turn a hit away by their own test, their masks, their opacity groups and their
// objects' hit filters.
class CanvasHitTest : public Component {
public:
    // Every graphic under the screen point, front-most first: overlay canvases before the cameras'
    // (the deepest camera's first), and on one canvas in reverse drawing order. `hits` is cleared first.
    static void RaycastAll(Vec2 screenPoint, std::vector<PointerHit>& hits);
    static std::vector<PointerHit> RaycastAll(Vec2 screenPoint);

    // The hits on this canvas alone, appended in reverse drawing order.
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A graphic's rectangle and the map from the world into its units, for one placement epoch: most
    // graphics are passed over by this test alone, and only those it takes are asked the rest.
    struct Candidate {
        Affine2D toLocal;
        Rect area;
        Graphic* graphic;
    };

    void refreshCandidates(const Canvas* canvas, const std::vector<Graphic*>& graphics, uint64_t epoch);

    std::vector<Candidate> candidates_;
    uint64_t candidatesEpoch_ = 0;
    uint64_t candidatesRevision_ = 0;
};

}  // namespace Engine
