#include "engine/render/GlyphPicture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/text/Font.h"
#include "engine/text/SizedFont.h"

namespace Engine {
namespace {

struct PenPlace {
    int x = 0;
    int y = 0;
};

// The library draws a glyph as a text of one character: the pen starts far enough right that no ink
// falls left of the picture and far enough down that none falls above it, and as far again from both
// edges as the outline is wide; the baseline lies the face's ascent below that start. The metrics are
// the plain face's, which an outline does not widen.
PenPlace penInPicture(const SizedFont& face, const GlyphMetrics& metrics, int outlineWidth) {
    const int ascent = face.Ascent();
    return {std::max(0, -metrics.bounds.minX) + outlineWidth,
            std::max(0, metrics.bounds.maxY - ascent) + outlineWidth + ascent};
}

// The ink of a 32-bit picture, cut to where any pixel is covered.
GlyphPicture cutToInk(const SDL_Surface& surface, PenPlace pen) {
    const auto row = [&surface](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    };
    const Uint32 alphaMask = surface.format->Amask;
    const int alphaShift = surface.format->Ashift;
    int minX = surface.w;
    int minY = surface.h;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (row(y)[x] & alphaMask) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return {};
    }
    GlyphPicture picture{minX - pen.x, minY - pen.y, maxX - minX + 1, maxY - minY + 1, {}};
    picture.coverage.reserve(static_cast<size_t>(picture.width * picture.height));
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            picture.coverage.push_back(static_cast<uint8_t>((row(y)[x] & alphaMask) >> alphaShift));
        }
    }
    return picture;
}

// `drawn` draws the glyph (the plain face or its outline); `face` gives the metrics the library placed
// the glyph by.
GlyphPicture drawWith(const SizedFont& face, const SizedFont& drawn, char32_t codePoint, int outlineWidth,
                      const GlyphMetrics& metrics) {
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(drawn.Native(), codePoint, SDL_Color{255, 255, 255, 255});
    if (!surface) {
        return {};  // a glyph with nothing to draw has no width to draw it in
    }
    SDL_Surface* pixels = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    }
    GlyphPicture picture;
    if (pixels && SDL_LockSurface(pixels) == 0) {
        picture = cutToInk(*pixels, penInPicture(face, metrics, outlineWidth));
        SDL_UnlockSurface(pixels);
    }
    if (pixels != surface) {
        SDL_FreeSurface(pixels);
    }
    SDL_FreeSurface(surface);
    return picture;
}

// Each pixel covered as much as the more covering of the two pictures covers it.
GlyphPicture unite(const GlyphPicture& a, const GlyphPicture& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        return a.IsEmpty() ? b : a;
    }
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width);
    const int bottom = std::max(a.top + a.height, b.top + b.height);
    GlyphPicture united{left, top, right - left, bottom - top, {}};
    united.coverage.assign(static_cast<size_t>(united.width * united.height), 0);
    for (const GlyphPicture* part : {&a, &b}) {
        for (int y = 0; y < part->height; ++y) {
            for (int x = 0; x < part->width; ++x) {
                uint8_t& into = united.coverage[static_cast<size_t>((y + part->top - top) * united.width +
                                                                    (x + part->left - left))];
                into = std::max(into, part->At(x, y));
            }
        }
    }
    return united;
}

}  // namespace

GlyphPicture GlyphPicture::Draw(const PlacedGlyph& glyph, int outlineWidth) {
    SizedFont* face = glyph.font ? glyph.font->At(glyph.pixelSize, glyph.bold, glyph.italic) : nullptr;
    if (!face) {
        return {};
    }
    const GlyphMetrics& metrics = face->Glyph(glyph.codePoint);
    GlyphPicture fill = drawWith(*face, *face, glyph.codePoint, 0, metrics);
    if (outlineWidth < 1) {
        return fill;
    }
    SizedFont* stroke = glyph.font->OutlineAt(glyph.pixelSize, glyph.bold, glyph.italic, outlineWidth);
    if (!stroke) {
        return {};
    }
    return unite(drawWith(*face, *stroke, glyph.codePoint, outlineWidth, metrics), fill);
}

}  // namespace Engine
