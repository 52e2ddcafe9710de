/*
 * Turns glyphs into places on texture pages: a lookup by key answers from the map, and a miss
 * draws the picture, reserves room, writes the pixels in and stores the result. Before the lookup,
 * entries of a font that has ended are dropped, since keys hold the font's address. Room is handed
 * out left to right and then downwards on one open page, whose row position carries over from one
 * addition to the next.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "engine/core/Session.h"
#include "engine/render/GlyphPicture.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

struct SharedGlyphAtlas {
    static constexpr SessionStage kSessionStage = SessionStage::Assets;
    std::unique_ptr<GlyphAtlas> atlas;
};

// White wherever it is transparent too, so that filtering at a picture's edge blends towards white
// and leaves no dark fringe once tinted.
constexpr Color32 kClear{255, 255, 255, 0};

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, 1)) {}

GlyphAtlas& GlyphAtlas::Shared() {
    SharedGlyphAtlas& shared = Session::Current().Get<SharedGlyphAtlas>();
    if (!shared.atlas) {
        shared.atlas = std::make_unique<GlyphAtlas>();
    }
    return *shared.atlas;
}

GlyphAtlas* GlyphAtlas::SharedIfMade() {
    return Session::Current().Get<SharedGlyphAtlas>().atlas.get();
}

const AtlasGlyph& GlyphAtlas::Find(const PlacedGlyph& glyph, int outlineWidth) {
    outlineWidth = std::max(outlineWidth, 0);
    forgetIfEnded(glyph.font);
    const GlyphKey key = glyph.Key(outlineWidth);
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
        it = glyphs_.emplace(key, add(glyph, outlineWidth)).first;
    }
    return it->second;
}

// A live font is the only one at its address, so a key naming it names its glyphs; once it has ended,
// the address may be taken by a new font, whose glyphs the old pictures are not.
void GlyphAtlas::forgetIfEnded(Font* font) {
    if (!font) {
        return;
    }
    auto [it, added] = fonts_.try_emplace(font, font->weak_from_this());
    if (!added && it->second.expired()) {
        std::erase_if(glyphs_, [font](const auto& entry) { return entry.first.font == font; });
        it->second = font->weak_from_this();
    }
}

AtlasGlyph GlyphAtlas::add(const PlacedGlyph& glyph, int outlineWidth) {
    const GlyphPicture picture = GlyphPicture::Draw(glyph, outlineWidth);
    if (picture.IsEmpty()) {
        // Find stores this too, so a glyph without ink has an entry with no page, takes no room
        // and is not drawn again.
        return {};
    }
    const Place place = reserve(picture.width + 2 * kPadding, picture.height + 2 * kPadding);
    std::vector<Color32> pixels;
    pixels.reserve(picture.coverage.size());
    for (uint8_t coverage : picture.coverage) {
        pixels.push_back({255, 255, 255, coverage});
    }
    const int x = place.x + kPadding;
    const int y = place.y + kPadding;
    place.page->WritePixels(x, y, picture.width, picture.height, pixels);
    const float width = static_cast<float>(place.page->Width());
    const float height = static_cast<float>(place.page->Height());
    // The corners leave the padding out: a picture 10 wide placed at x 0 on a 1024-pixel page
    // spans u from 1/1024 to 11/1024.
    return {place.page,
            picture.left,
            picture.top,
            picture.width,
            picture.height,
            {static_cast<float>(x) / width, static_cast<float>(y) / height},
            {static_cast<float>(x + picture.width) / width, static_cast<float>(y + picture.height) / height}};
}

GlyphAtlas::Place GlyphAtlas::reserve(int width, int height) {
    if (width > pageSize_ || height > pageSize_) {
        // The open page and its row position stay as they are, so later glyphs go on filling it.
        return {openPage(width, height), 0, 0};
    }
    // With 1024-pixel pages, a glyph 30 wide at rowX_ 1000 would end at 1030, so it starts a new
    // row below the tallest glyph of this one.
    if (open_ && rowX_ + width > pageSize_) {
        rowY_ += rowHeight_;
        rowX_ = 0;
        rowHeight_ = 0;
    }
    // Tested after the row change, which may have moved rowY_ down; a tall glyph can also fail
    // here in the middle of a row.
    if (!open_ || rowY_ + height > pageSize_) {
        open_ = openPage(pageSize_, pageSize_);
        rowX_ = 0;
        rowY_ = 0;
        rowHeight_ = 0;
    }
    const Place place{open_, rowX_, rowY_};
    rowX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return place;
}

Texture* GlyphAtlas::openPage(int width, int height) {
    auto page = std::make_shared<Texture>(width, height, kClear);
    page->SetName("Glyph atlas page " + std::to_string(pages_.size() + 1));
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

}  // namespace Engine
