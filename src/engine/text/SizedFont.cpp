#include "engine/text/SizedFont.h"

#include <SDL_ttf.h>

#include <cstdint>

namespace Engine {
namespace {

constexpr char32_t kFirstPrintable = U' ';
constexpr char32_t kPrintableCount = 0x80 - kFirstPrintable;
// No kerning reaches this far; it marks a pair not asked yet.
constexpr int16_t kNotAsked = INT16_MIN;

bool printable(char32_t c) {
    return c >= kFirstPrintable && c < kFirstPrintable + kPrintableCount;
}

}  // namespace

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
    if (printable(before) && printable(after)) {
        if (asciiKerning_.empty()) {
            asciiKerning_.assign(kPrintableCount * kPrintableCount, kNotAsked);
        }
        int16_t& kept =
            asciiKerning_[(before - kFirstPrintable) * kPrintableCount + (after - kFirstPrintable)];
        if (kept == kNotAsked) {
            kept = static_cast<int16_t>(askKerning(before, after));
        }
        return kept;
    }
    const uint64_t pair = (static_cast<uint64_t>(before) << 32) | after;
    auto [it, added] = kerning_.try_emplace(pair, 0);
    if (added) {
        it->second = askKerning(before, after);
    }
    return it->second;
}

// The library reports an error as -1, which is also a real kerning; it errs only for glyphs it cannot
// load, and those are asked about no kerning.
int SizedFont::askKerning(char32_t before, char32_t after) {
    return HasGlyph(before) && HasGlyph(after) ? TTF_GetFontKerningSizeGlyphs32(handle_, before, after) : 0;
}

}  // namespace Engine
