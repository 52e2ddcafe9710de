#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/IColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FramePlacement.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Camera;
class Canvas;
class IHitFilter;
class OpacityGroup;
class UiMask;

// Something drawn on a canvas, over its layout rectangle: a picture, a texture, a text. A graphic draws
// only under an enabled canvas, in the canvas's mode and sorting, and in hierarchy order among the
// canvas's other graphics (parents under children, earlier siblings under later ones); masks above it
// cut it, opacity groups above it fade it. Its triangles are made again only after it changed. An object
// holds one graphic; a second one on the same object is not drawn.
class Graphic : public Renderer, public IColorTarget {
public:
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    // What a widget's state lays over the colour (a pressed button's darker tint); white for none.
    Color StateTint() const { return tint_; }
    void SetStateTint(Color tint) { tint_ = tint; }
    // Whether touches can hit it.
    bool HitTarget() const { return hitTarget_; }
    void SetHitTarget(bool target);

    // The root canvas it draws on; none outside an enabled canvas.
    Canvas* GetCanvas() const;
    // The canvas whose hit test takes its touches: the nearest one above it with a hit test of its own,
    // else its root canvas.
    const Canvas* HitCanvas() const { return hitCanvas_; }
    // Its place among its canvas's graphics in drawing order.
    uint32_t DrawIndex() const;
    // The alpha of the opacity groups above it.
    float GroupAlpha() const;
    // Whether a point of the world (screen pixels for an overlay canvas) hits it: inside its rectangle,
    // past its own test, its masks, the opacity groups above it and its object's hit filters.
    bool HitAt(Vec2 world, Vec2 screenPoint, const Camera* camera, uint64_t epoch);
    // From the world into its rectangle's units, for the placement epoch.
    const Affine2D& InversePlacement(uint64_t epoch) { return placement_.Inverse(GetTransform(), epoch); }

    // Its triangles are made again before it is drawn next.
    void SetVerticesDirty() { meshDirty_ = true; }

    void Emit(DrawList& list, const DrawOrder& order) override;
    bool DrawsFor(const Camera* camera) const override;
    DrawOrder CurrentDrawOrder() const override;

protected:
    // The triangles over the rectangle `area` of its own units; vertex colours are multiplied by the
    // graphic's colour when drawn.
    virtual void BuildMesh(UiMesh& mesh, const Rect& area) = 0;
    // Beyond its rectangle, whether a point of it takes the hit (a clear pixel may let it through).
    virtual bool HitsLocal(Vec2 /*local*/) { return true; }

    void OnCreate() override;
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    friend class GraphicRegistry;

    void rebuild(const Rect& area);
    void emitPart(DrawList& list, const UiMesh::Part& part, const Affine2D& place, Color body, Color effect,
                  uint64_t epoch);

    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool hitTarget_ = true;
    bool meshDirty_ = true;
    UiMesh mesh_;
    Rect builtFor_;
    FramePlacement placement_;
    // Set by the registry from the object tree.
    Canvas* canvas_ = nullptr;
    const Canvas* sortingCanvas_ = nullptr;
    const Canvas* hitCanvas_ = nullptr;
    uint32_t drawIndex_ = 0;
    OpacityGroup* group_ = nullptr;
    UiMask* mask_ = nullptr;
    std::vector<IHitFilter*> filters_;
};

}  // namespace Engine
