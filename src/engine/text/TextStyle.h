#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

class Font;

// Where lines sit in their box. The middle row centres the lines' boxes; the midline row centres the ink
// of the glyphs instead, so that a line of capitals or of low letters looks centred whatever room the font
// keeps above and below its letters.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
    MidlineLeft,
    MidlineCenter,
    MidlineRight
};

// Lines wider than the box either wrap onto the next line or run past its side.
enum class HorizontalOverflow { Wrap, Overflow };
// Lines below the box either run past its bottom or are left out.
enum class VerticalOverflow { Overflow, Truncate };

// How a text is set. Sizes are in pixels of the font's em; the layout's coordinates are in the same
// pixels. The outline and the shadow do not move any glyph: they are drawn around and behind the
// glyphs the layout places.
struct TextStyle {
    std::shared_ptr<Font> font;  // none: Font::Default()
    int size = 24;
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1.0f;  // a multiple of the line height
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    // With best fit the size is the largest whole size in [bestFitMinSize, bestFitMaxSize] at which the
    // text fits the box, and `size` is not used.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    // Size, colour, bold and italic tags in the text; off, the text is shown as it is written.
    bool richText = true;
    int outlineWidth = 0;  // pixels; none at 0
    Color outlineColor = Color::Black();
    bool shadow = false;
    Vec2 shadowOffset{1.0f, 1.0f};  // pixels, right and down
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace Engine
