#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

// Which root canvas every enabled graphic draws on, in which order, under which masks and opacity
// groups: found by one walk of each root canvas's tree whenever the canvases' structure changed
// (Canvas::StructureRevision), and kept until it changes again. Nothing below a nested canvas that is
// switched off draws. Engine-internal.
class GraphicRegistry {
public:
    struct CanvasGraphics {
        Canvas* canvas = nullptr;
        std::vector<Graphic*> graphics;  // in drawing order
    };

    static void Add(Graphic* graphic);
    static void Remove(Graphic* graphic);
    // Walks the trees again if the structure changed since the last walk.
    static void Refresh();
    // The enabled root canvases, each with its graphics; entries past them have no canvas and are kept
    // for later walks.
    static const std::vector<CanvasGraphics>& Canvases();

private:
    struct FilterLink;
    struct Walk;
    static void visit(SceneObject* object, Walk walk);
};

}  // namespace Engine
