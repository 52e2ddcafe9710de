#pragma once

namespace Engine {

struct UiMesh;

// A component beside a graphic that changes its triangles after the graphic made them, each time it
// makes them again: an outline, a shadow.
class IGraphicModifier {
public:
    virtual ~IGraphicModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace Engine
