#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Engine {

// Where a glyph's ink lies around its pen position on the baseline, in pixels, y upwards.
struct GlyphBounds {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;

    friend bool operator==(const GlyphBounds&, const GlyphBounds&) = default;
};

struct GlyphMetrics {
    uint32_t index = 0;  // the face's glyph index; 0 is the face's "missing" glyph
    int advance = 0;
    GlyphBounds bounds;
};

// One open face of a font at one pixel size and style: its line metrics and, kept once asked, each glyph's
// metrics and each pair's kerning. The library's own glyph cache holds few entries, which a page of
// Japanese text overruns on every line, so this keeps its own. The kerning of printable ASCII pairs is
// kept in a table made whole at the first such pair, so that a number counting up, which meets new pairs
// for a long while, takes no new storage for them.
class SizedFont {
public:
    // Takes ownership of the handle.
    explicit SizedFont(_TTF_Font* handle);
    ~SizedFont();
    SizedFont(const SizedFont&) = delete;
    SizedFont& operator=(const SizedFont&) = delete;

    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }  // zero or below: how far the face reaches under the baseline
    int LineHeight() const { return lineHeight_; }

    const GlyphMetrics& Glyph(char32_t codePoint);
    bool HasGlyph(char32_t codePoint) { return Glyph(codePoint).index != 0; }
    int Kerning(char32_t before, char32_t after);

    // For drawing glyphs from the same face the layout measured.
    _TTF_Font* Native() const { return handle_; }

private:
    int askKerning(char32_t before, char32_t after);

    _TTF_Font* handle_;
    int ascent_;
    int descent_;
    int lineHeight_;
    std::unordered_map<char32_t, GlyphMetrics> glyphs_;
    std::unordered_map<uint64_t, int> kerning_;
    std::vector<int16_t> asciiKerning_;  // empty until the first printable ASCII pair
};

}  // namespace Engine
