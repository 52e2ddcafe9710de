#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/Vertex.h"

namespace Engine {

class Texture;
class TextLayout;

// One glyph's quad as the text drawing makes it: the picture it samples (a page of the glyph atlas) and
// its corners in turn round the quad, placed in the layout's pixels (x to the right and y down from the
// box's upper left corner) and coloured.
struct GlyphQuad {
    const Texture* page = nullptr;
    std::array<Vertex, 4> corners;
};

// Where a text widget gets its glyphs drawn: the text drawing turns a layout's placed glyphs, with the
// style's outline and shadow, into quads from its glyph atlas, and the widget places them on its
// rectangle, cut by its masks and faded by its groups like any graphic. A source set here (a test's
// stand-in) takes the atlas's place; it is kept in the session. Quads are asked for only when a text is
// drawn, so headless no atlas is made.
class TextQuads {
public:
    using Source = std::function<void(const TextLayout& layout, std::vector<GlyphQuad>& quads)>;

    static void SetSource(Source source);
    // Appends the layout's quads.
    static void Build(const TextLayout& layout, std::vector<GlyphQuad>& quads);
};

}  // namespace Engine
