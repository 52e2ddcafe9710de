#include "engine/text/SizedFont.h"

#include <SDL_ttf.h>

namespace Engine {

SizedFont::SizedFont(TTF_Font* handle)
    : handle_(handle),
      ascent_(TTF_FontAscent(handle)),
      descent_(TTF_FontDescent(handle)),
      lineHeight_(TTF_FontLineSkip(handle)) {}

SizedFont::~SizedFont() {
    TTF_CloseFont(handle_);
}

const GlyphMetrics& SizedFont::Glyph(char32_t codePoint) {
    auto [it, added] = glyphs_.try_emplace(codePoint);
    if (added) {
        GlyphMetrics& m = it->second;
        // The library answers a code point it has no glyph for with the face's glyph index 0.
        m.index = static_cast<uint32_t>(TTF_GlyphIsProvided32(handle_, codePoint));
        if (TTF_GlyphMetrics32(handle_, codePoint, &m.bounds.minX, &m.bounds.maxX, &m.bounds.minY,
                               &m.bounds.maxY, &m.advance) != 0) {
            m = GlyphMetrics{};
        }
    }
    return it->second;
}

int SizedFont::Kerning(char32_t before, char32_t after) {
    const uint64_t pair = (static_cast<uint64_t>(before) << 32) | after;
    auto [it, added] = kerning_.try_emplace(pair, 0);
    // The library reports an error as -1, which is also a real kerning; it errs only for glyphs it cannot
    // load, and those are asked about no kerning.
    if (added && HasGlyph(before) && HasGlyph(after)) {
        it->second = TTF_GetFontKerningSizeGlyphs32(handle_, before, after);
    }
    return it->second;
}

}  // namespace Engine
