/*
 * Supplies the quads for a laid out text, either from a source kept in the current session or from
 * the shared glyph atlas. Build picks between them on each call, so a source takes effect at the
 * next build, and the atlas is touched only when no source is set.
 */
#include "engine/ui/TextQuads.h"

#include "engine/core/Session.h"
#include "engine/render/GlyphPictures.h"

namespace Engine {
namespace {

// Gives the source a type of its own to be looked up by in the session.
struct TextQuadSource {
    TextQuads::Source source;
};

// The text drawing's own quads: every picture of the glyphs from the shared atlas, shadows, outlines
// and faces stacked glyph by glyph, upright in the layout's pixels.
void atlasQuads(const TextLayout& layout, std::vector<GlyphQuad>& quads) {
    ForEachGlyphPicture(GlyphAtlas::Shared(), layout,
                        [&](const AtlasGlyph& picture, GlyphPass, Color color, Vec2 pen) {
                            const float left = pen.x + static_cast<float>(picture.left);
                            // With the pen at (10, 20), a picture with left 1, top -8 and size 6
                            // by 8 spans (11, 12) to (17, 20).
                            const float top = pen.y + static_cast<float>(picture.top);
                            const float right = left + static_cast<float>(picture.width);
                            const float bottom = top + static_cast<float>(picture.height);
                            const Color32 tint = Color32::From(color);
                            GlyphQuad quad;
                            quad.page = picture.page;
                            // The corners must go round the quad from the upper left, because the
                            // text widget splits it into triangles 0, 1, 2 and 0, 2, 3.
                            quad.corners = {Vertex{{left, top}, tint, picture.uvMin},
                                            Vertex{{right, top}, tint, {picture.uvMax.x, picture.uvMin.y}},
                                            Vertex{{right, bottom}, tint, picture.uvMax},
                                            Vertex{{left, bottom}, tint, {picture.uvMin.x, picture.uvMax.y}}};
                            quads.push_back(quad);
                        });
}

}  // namespace

// An empty function brings the atlas back.
void TextQuads::SetSource(Source source) {
    Session::Current().Get<TextQuadSource>().source = std::move(source);
}

void TextQuads::Build(const TextLayout& layout, std::vector<GlyphQuad>& quads) {
    const Source& source = Session::Current().Get<TextQuadSource>().source;
    if (source) {
        source(layout, quads);
    } else {
        atlasQuads(layout, quads);
    }
}

}  // namespace Engine
