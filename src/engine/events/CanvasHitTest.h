#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/events/RaycastHit.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;

// Lets touches reach the graphics of the root canvas on its object; switched off (or absent), the
// canvas takes none. Graphics are tested against their rectangles as placed for the current placement
// epoch, and may turn a hit away by their own test, their masks, their opacity groups and their
// objects' hit filters.
class CanvasHitTest : public Component {
public:
    // Every graphic under the screen point, front-most first: overlay canvases before the cameras'
    // (the deepest camera's first), and on one canvas in reverse drawing order. `hits` is cleared first.
    static void RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits);
    static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);

    // The hits on this canvas alone, appended in reverse drawing order.
    void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& hits) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
