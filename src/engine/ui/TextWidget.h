#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/ILayoutElement.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextQuads.h"

namespace Engine {

// A text on a canvas, set in its rectangle by its style (rich text tags, alignment, wrapping, best fit),
// in layout units. It lays out again only when its text, style or rectangle changed. For layout it asks
// for the text's unwrapped width and for its height at the width it is given. Its glyphs are drawn by
// the text drawing (TextQuads); the graphic's colour multiplies theirs.
class TextWidget : public Graphic, public ILayoutElement {
public:
    const std::string& Text() const { return label_.Text(); }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return label_.Style(); }
    void SetStyle(const TextStyle& style);
    // The layout for the rectangle's current size.
    const TextLayout& Layout();

    AxisSizes LayoutSizesAlong(int axis) override;
    int LayoutPriority() const override { return 0; }

protected:
    void BuildMesh(UiMesh& mesh, const Rect& area) override;
    void OnRendererEnable() override;
    void OnRendererDisable() override;

private:
    void changed();

    TextLabel label_;
    std::vector<GlyphQuad> quads_;
};

}  // namespace Engine
