/*
 * Draws a label as a graphic and reports its preferred sizes to the layout. A changed text or
 * style marks both the mesh and the layout as out of date; the label's box is set from the
 * rectangle just before its layout is read. BuildMesh then turns the glyph quads into triangles in
 * the rectangle's own space.
 */
#include "engine/ui/TextWidget.h"

#include <algorithm>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Transform.h"

namespace Engine {

void TextWidget::changed() {
    SetVerticesDirty();
    if (LayoutRect* rect = GetTransform() ? GetTransform()->GetLayoutRect() : nullptr;
        rect && IsActiveAndEnabled()) {
        rect->MarkForLayout();
    }
}

void TextWidget::SetText(std::string_view text) {
    // Setting an equal text costs neither a rebuild nor a new layout, so callers may set it
    // repeatedly.
    if (text != label_.Text()) {
        label_.SetText(text);
        changed();
    }
}

void TextWidget::SetStyle(const TextStyle& style) {
    if (!(style == label_.Style())) {
        label_.SetStyle(style);
        changed();
    }
}

const TextLayout& TextWidget::Layout() {
    if (const LayoutRect* rect = GetTransform()->GetLayoutRect()) {
        label_.SetBox(rect->Width(), rect->Height());
    }
    return label_.Layout();
}

AxisSizes TextWidget::LayoutSizesAlong(int axis) {
    if (axis == LayoutRect::kHorizontal) {
        return {0.0f, label_.PreferredWidth(), -1.0f};
    }
    // The height depends on where lines break, so the rectangle's width must be settled before
    // this axis is asked for.
    const LayoutRect* rect = GetTransform()->GetLayoutRect();
    return {0.0f, label_.PreferredHeight(rect ? rect->Width() : 0.0f), -1.0f};
}

void TextWidget::OnRendererEnable() {
    Graphic::OnRendererEnable();
    GetTransform()->GetLayoutRect()->AddLayoutElement(this);
}

void TextWidget::OnRendererDisable() {
    Graphic::OnRendererDisable();
    if (LayoutRect* rect = GetTransform()->GetLayoutRect()) {
        rect->RemoveLayoutElement(this);
    }
}

// The layout's pixels run down from the box's upper left corner; the rectangle's units run up from its
// pivot. One part per atlas page, in the order the quads came.
void TextWidget::BuildMesh(UiMesh& mesh, const Rect& area) {
    label_.SetBox(area.width, area.height);
    // Build only appends, so the quads of the last drawing have to go first.
    quads_.clear();
    TextQuads::Build(label_.Layout(), quads_);
    for (const GlyphQuad& quad : quads_) {
        // A page that returns after another starts a new part, which keeps the stacking order of
        // the quads.
        if (mesh.parts.empty() || mesh.parts.back().texture != quad.page) {
            mesh.BeginPart(quad.page);
        }
        int first = -1;
        for (const Vertex& corner : quad.corners) {
            Vertex v = corner;
            // For an area from y -10 to 10 with x at -50, a corner at (3, 4) lands on (-47, 6).
            v.position = {area.x + corner.position.x, area.YMax() - corner.position.y};
            int index = mesh.AddVertex(v);
            first = first < 0 ? index : first;
        }
        // Relies on the four corners having been added one after another, so their indices follow
        // first.
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first, first + 2, first + 3);
    }
}

}  // namespace Engine
