#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/text/PlacedGlyph.h"
#include "engine/text/TextStyle.h"

namespace Engine {

struct TextLayoutScratch;

// One line of a layout: its glyphs are Glyphs()[firstGlyph, firstGlyph + glyphCount). x and top are where
// alignment put the line's left edge and top; the baseline runs at `baseline`.
struct TextLine {
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    float x = 0.0f;
    float top = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A text set in a box: its characters measured in the style's font (and its fallbacks), broken into lines
// and placed as the style's alignment asks, ready to be drawn glyph by glyph. Coordinates are pixels from
// the box's upper left corner, x to the right and y downwards. An infinite width never wraps and an
// infinite height never truncates; alignment along an infinite side keeps to the start.
class TextLayout {
public:
    TextLayout() = default;

    static TextLayout Make(std::string_view text, const TextStyle& style, float width, float height);
    // The same layout as Make, set into this one, which keeps its storage, as the scratch keeps its own:
    // once texts as long as these have been set, setting them again takes no new storage.
    void Remake(std::string_view text, const TextStyle& style, float width, float height,
                TextLayoutScratch& scratch);
    // What the screen layout asks a label for: the width of the text unwrapped, and its height at a
    // width, wrapped as the style wraps. Both at the style's size, best fit or not. With a scratch they
    // are measured in its storage.
    static float PreferredWidth(std::string_view text, const TextStyle& style);
    static float PreferredWidth(std::string_view text, const TextStyle& style, TextLayoutScratch& scratch);
    static float PreferredHeight(std::string_view text, const TextStyle& style, float width);
    static float PreferredHeight(std::string_view text, const TextStyle& style, float width,
                                 TextLayoutScratch& scratch);

    const std::vector<TextLine>& Lines() const { return lines_; }
    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs_; }
    std::span<const PlacedGlyph> GlyphsOf(const TextLine& line) const {
        return std::span(glyphs_).subspan(line.firstGlyph, line.glyphCount);
    }
    // The widest line and the height from the first line's top to the last line's bottom.
    float Width() const { return width_; }
    float Height() const { return height_; }
    // The size the text is set at: the style's, or the one best fit chose.
    int FontSize() const { return fontSize_; }
    // Whether every line is within the box, no word is broken inside and no line is left out.
    bool Fits() const { return fits_; }
    // Whether lines below the box were left out.
    bool Truncated() const { return truncated_; }
    // For the drawing: the outline and shadow to draw the glyphs with.
    const TextStyle& Style() const { return style_; }

private:
    class Builder;

    TextStyle style_;
    std::vector<std::shared_ptr<Font>>
        fonts_;  // every font a glyph is drawn from, kept alive for the drawing
    std::vector<PlacedGlyph> glyphs_;
    std::vector<TextLine> lines_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    int fontSize_ = 0;
    bool fits_ = true;
    bool truncated_ = false;
};

}  // namespace Engine
