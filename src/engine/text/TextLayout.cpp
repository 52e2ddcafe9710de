/*
 * Turns UTF-8 text and a style into glyphs placed in a box. Remake() decodes the text once into
 * the scratch, then a Builder works at one size: it parses tags and measures characters, breaks
 * them into lines, places the lines from the top left corner, drops those below the box if asked,
 * and shifts the rest to the alignment. Best fit repeats that build for each size it tries. The
 * scratch carries the buffers from step to step, and its spare layout serves both as best fit's
 * candidate and as the working layout of the preferred sizes.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayoutScratch.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Line spacing is a fraction, so heights are summed in floats; this much past the box still fits.
constexpr float kTolerance = 1e-3f;

using MeasuredChar = TextLayoutScratch::MeasuredChar;

// Gathers the faces used on one line. Descent is zero or negative, so the deepest one is the
// minimum.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;

    void Include(const SizedFont& face) {
        ascent = std::max(ascent, face.Ascent());
        descent = std::min(descent, face.Descent());
        height = std::max(height, face.LineHeight());
    }
    // Faces mixed on a line can need more than any one line height: ascent 20, descent -6 and
    // height 24 give 26.
    int Height() const { return std::max(height, ascent - descent); }
};

int clampSize(int size) {
    return std::clamp(size, Font::kMinPixelSize, Font::kMaxPixelSize);
}

// How much of the room left beside a line goes before it: none, half or all.
float horizontalShare(TextAlignment alignment) {
    // Reads the column from the enumerator's number, so the enum must keep its rows of three in
    // the order left, centre, right: 4 % 3 = 1 gives 0.5.
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float verticalShare(TextAlignment alignment) {
    // Reads the row the same way: 7 / 3 = 2 gives 1, the bottom. Rows after the third are held at
    // 1.
    return std::min(static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f, 1.0f);
}

bool onMidline(TextAlignment alignment) {
    return alignment == TextAlignment::MidlineLeft || alignment == TextAlignment::MidlineCenter ||
           alignment == TextAlignment::MidlineRight;
}

// An unbounded box has no room to share out, and infinity times a share of 0 would be NaN. Used
// space larger than the box gives a negative shift: 140 centred in 100 starts at -20 and sticks
// out equally on both sides.
float roomBefore(float box, float used, float share) {
    return std::isfinite(box) ? (box - used) * share : 0.0f;
}

}  // namespace

// Sets one text at one size; best fit builds several and keeps the largest that fits.
class TextLayout::Builder {
public:
    Builder(const TextStyle& style, float width, float height, TextLayoutScratch& scratch)
        : style_(style),
          font_(style.font ? style.font : Font::Default()),
          width_(width),
          height_(height),
          scratch_(scratch) {}

    // Sets the scratch's decoded text into `layout`, replacing what it held.
    void Build(TextLayout& layout, int size) {
        reset(layout, size);
        // Without a font the layout stays as reset() left it: no lines, no size, and counted as
        // fitting.
        if (!font_) {
            return;
        }
        measure(scratch_.codePoints, size);
        const bool wrap = style_.horizontalOverflow == HorizontalOverflow::Wrap;
        LineBreaker::Break(items_, wrap ? width_ : kUnbounded, scratch_.spans);
        place(layout, scratch_.spans, size);
        // Truncation compares line tops counted from zero, so it has to come before align() moves
        // them.
        if (style_.verticalOverflow == VerticalOverflow::Truncate) {
            truncate(layout);
        }
        align(layout);
        keepFonts(layout);
    }

private:
    void reset(TextLayout& layout, int size) const {
        layout.style_ = style_;
        layout.fonts_.clear();
        layout.glyphs_.clear();
        layout.lines_.clear();
        layout.width_ = 0.0f;
        layout.height_ = 0.0f;
        layout.fontSize_ = size;
        layout.fits_ = true;
        layout.truncated_ = false;
    }

    // Fills chars_ and items_ in step, one entry each per kept character, because the line spans
    // index both.
    void measure(std::u32string_view text, int size) {
        chars_.clear();
        items_.clear();
        std::vector<StyledChar>& styled = scratch_.styled;
        scratch_.richText.ParseInto(text, size, style_.color, style_.richText, styled);
        for (std::size_t i = 0; i < styled.size(); ++i) {
            const StyledChar& c = styled[i];
            // Of "\r\n" only the '\n' is kept, so the pair makes one break and the '\r' draws
            // nothing.
            if (c.codePoint == U'\r' && i + 1 < styled.size() && styled[i + 1].codePoint == U'\n') {
                continue;
            }
            if (c.codePoint == U'\n') {
                // The empty glyph only holds the index. A span never includes its '\n', so place()
                // does not touch the null face, and the null also prevents kerning across the
                // break.
                chars_.push_back({c, {}});
                items_.push_back({c.codePoint, 0.0f, 0.0f});
                continue;
            }
            const ResolvedGlyph glyph = font_->Resolve(c.codePoint, c.size, c.bold, c.italic);
            // A character without a face is left out of both lists, and the next one is kerned
            // against the last character kept.
            if (!glyph.face) {
                continue;
            }
            // Kerning applies between glyphs of one face only.
            const bool sameFace = !chars_.empty() && chars_.back().glyph.face == glyph.face;
            const int kerning =
                sameFace ? glyph.face->Kerning(chars_.back().styled.codePoint, c.codePoint) : 0;
            chars_.push_back({c, glyph});
            items_.push_back(
                {c.codePoint, static_cast<float>(glyph.metrics->advance), static_cast<float>(kerning)});
        }
    }

    void place(TextLayout& layout, const std::vector<LineSpan>& spans, int size) {
        float top = 0.0f;
        bool brokeWord = false;
        for (const LineSpan& span : spans) {
            // Each character of the span yields exactly one glyph, so the count is known before
            // they are added.
            TextLine line{layout.glyphs_.size(), span.end - span.begin, 0.0f, top};
            LineMetrics metrics;
            float pen = 0.0f;
            for (std::size_t i = span.begin; i < span.end; ++i) {
                // The first character's kerning is skipped, as the line breaker skips it, so the
                // pen ends at the width the breaker measured.
                pen += i > span.begin ? items_[i].kerning : 0.0f;
                layout.glyphs_.push_back(placed(chars_[i], pen));
                pen += items_[i].advance;
                metrics.Include(*chars_[i].glyph.face);
            }
            // An empty line has no characters to take metrics from, so it gets the height of the
            // style's font at the build's size.
            if (span.begin == span.end) {
                if (SizedFont* face = font_->At(size)) {
                    metrics.Include(*face);
                }
            }
            line.width = pen;
            line.height = static_cast<float>(metrics.Height());
            line.baseline = top + static_cast<float>(metrics.ascent);
            // Baselines wait until the whole line is seen, since a larger character late in the
            // line still raises the ascent.
            for (std::size_t g = line.firstGlyph; g < layout.glyphs_.size(); ++g) {
                layout.glyphs_[g].baseline = line.baseline;
            }
            layout.width_ = std::max(layout.width_, line.width);
            layout.height_ = top + line.height;
            top += line.height * style_.lineSpacing;
            brokeWord = brokeWord || span.brokeWord;
            layout.lines_.push_back(line);
        }
        // A word broken in two counts as not fitting, which makes best fit go on to smaller sizes.
        layout.fits_ =
            !brokeWord && layout.width_ <= width_ + kTolerance && layout.height_ <= height_ + kTolerance;
    }

    static PlacedGlyph placed(const MeasuredChar& c, float x) {
        const ResolvedGlyph& g = c.glyph;
        return PlacedGlyph{c.styled.codePoint,
                           g.metrics->index,
                           g.font,
                           g.font->FaceIndex(),
                           clampSize(c.styled.size),
                           c.styled.bold,
                           c.styled.italic,
                           x,
                           0.0f,
                           static_cast<float>(g.metrics->advance),
                           g.metrics->bounds,
                           c.styled.color};
    }

    void truncate(TextLayout& layout) const {
        auto& lines = layout.lines_;
        auto firstOut = std::find_if(lines.begin(), lines.end(), [&](const TextLine& line) {
            return line.top + line.height > height_ + kTolerance;
        });
        if (firstOut == lines.end()) {
            return;
        }
        layout.truncated_ = true;
        layout.fits_ = false;
        // Glyphs are stored in line order, so the index of the first dropped line's first glyph is
        // the number to keep. It is read before erase() invalidates the iterator.
        layout.glyphs_.resize(firstOut->firstGlyph);
        lines.erase(firstOut, lines.end());
        layout.width_ = 0.0f;
        for (const TextLine& line : lines) {
            layout.width_ = std::max(layout.width_, line.width);
        }
        layout.height_ = lines.empty() ? 0.0f : lines.back().top + lines.back().height;
    }

    void align(TextLayout& layout) const {
        const float dy = onMidline(style_.alignment)
                             ? midlineShift(layout)
                             : roomBefore(height_, layout.height_, verticalShare(style_.alignment));
        for (TextLine& line : layout.lines_) {
            const float dx = roomBefore(width_, line.width, horizontalShare(style_.alignment));
            line.x += dx;
            line.top += dy;
            line.baseline += dy;
            for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
                layout.glyphs_[g].x += dx;
                layout.glyphs_[g].baseline += dy;
            }
        }
    }

    // Centres the span from the highest ink to the lowest; a text without ink centres its lines.
    float midlineShift(const TextLayout& layout) const {
        if (!std::isfinite(height_)) {
            return 0.0f;
        }
        float top = std::numeric_limits<float>::infinity();
        float bottom = -std::numeric_limits<float>::infinity();
        for (const PlacedGlyph& glyph : layout.glyphs_) {
            // Glyphs without ink, such as spaces, would otherwise stretch the span to their
            // baseline.
            if (glyph.bounds.maxY > glyph.bounds.minY) {
                top = std::min(top, glyph.baseline - glyph.bounds.maxY);
                bottom = std::max(bottom, glyph.baseline - glyph.bounds.minY);
            }
        }
        // Still at their starting infinities, so no glyph had ink.
        if (top > bottom) {
            return roomBefore(height_, layout.height_, 0.5f);
        }
        // With ink from 12 to 32 in a height of 100 the shift is (100 - 20) / 2 - 12 = 28, which
        // puts the ink at 40 to 60.
        return (height_ - (bottom - top)) * 0.5f - top;
    }

    // Glyphs hold plain pointers, so the layout shares ownership of each distinct font they name,
    // fallbacks included. shared_from_this() requires those fonts to be owned by a shared_ptr.
    static void keepFonts(TextLayout& layout) {
        for (const PlacedGlyph& glyph : layout.glyphs_) {
            const bool kept = std::any_of(layout.fonts_.begin(), layout.fonts_.end(),
                                          [&](const auto& font) { return font.get() == glyph.font; });
            if (!kept) {
                layout.fonts_.push_back(glyph.font->shared_from_this());
            }
        }
    }

    // Held by reference, so the style must outlive the builder.
    const TextStyle& style_;
    const std::shared_ptr<Font> font_;
    float width_;
    float height_;
    TextLayoutScratch& scratch_;
    // This initialiser and the next read scratch_, which must therefore be declared before them.
    std::vector<MeasuredChar>& chars_ = scratch_.chars;
    std::vector<LineBreaker::Item>& items_ = scratch_.items;
};

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, float width, float height) {
    TextLayout layout;
    TextLayoutScratch scratch;
    layout.Remake(text, style, width, height, scratch);
    return layout;
}

void TextLayout::Remake(std::string_view text, const TextStyle& style, float width, float height,
                        TextLayoutScratch& scratch) {
    DecodeUtf8(text, scratch.codePoints);
    Builder builder(style, width, height, scratch);
    if (!style.bestFit) {
        builder.Build(*this, clampSize(style.size));
        return;
    }
    // Fitting grows no worse as the size shrinks, so a binary search finds the largest size that fits.
    int low = clampSize(std::min(style.bestFitMinSize, style.bestFitMaxSize));
    // The two limits may come in either order.
    int high = clampSize(std::max(style.bestFitMinSize, style.bestFitMaxSize));
    // The smallest size is built first and stands as the result even when it does not fit.
    builder.Build(*this, low);
    if (!fits_) {
        return;
    }
    // Sizes are tried here, while *this keeps the largest one found to fit.
    TextLayout& candidate = scratch.spare;
    while (low < high) {
        // Rounded up so the range always shrinks: with 10 and 11 left it tries 11, where rounding
        // down would try 10 again and never end.
        const int middle = low + (high - low + 1) / 2;
        builder.Build(candidate, middle);
        if (candidate.fits_) {
            low = middle;
            // Swapping avoids a copy and leaves the older layout's storage for the next build to
            // refill.
            std::swap(*this, candidate);
        } else {
            high = middle - 1;
        }
    }
}

float TextLayout::PreferredWidth(std::string_view text, const TextStyle& style) {
    TextLayoutScratch scratch;
    return PreferredWidth(text, style, scratch);
}

float TextLayout::PreferredWidth(std::string_view text, const TextStyle& style, TextLayoutScratch& scratch) {
    TextStyle unwrapped = style;
    // Besides fixing the size to the style's own, this keeps Remake() from taking scratch.spare as
    // its candidate while it is also the layout being made.
    unwrapped.bestFit = false;
    unwrapped.horizontalOverflow = HorizontalOverflow::Overflow;
    unwrapped.verticalOverflow = VerticalOverflow::Overflow;
    // In an unbounded box only '\n' ends a line and nothing is shifted, so the width is that of
    // the longest line.
    scratch.spare.Remake(text, unwrapped, kUnbounded, kUnbounded, scratch);
    return scratch.spare.Width();
}

float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float width) {
    TextLayoutScratch scratch;
    return PreferredHeight(text, style, width, scratch);
}

float TextLayout::PreferredHeight(std::string_view text, const TextStyle& style, float width,
                                  TextLayoutScratch& scratch) {
    TextStyle wrapped = style;
    wrapped.bestFit = false;
    wrapped.verticalOverflow = VerticalOverflow::Overflow;
    // The style's horizontal overflow is kept, so the width matters to the height only when the
    // style wraps.
    scratch.spare.Remake(text, wrapped, width, kUnbounded, scratch);
    return scratch.spare.Height();
}

}  // namespace Engine
