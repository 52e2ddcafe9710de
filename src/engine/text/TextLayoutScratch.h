#pragma once

#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// The working storage of making layouts: the decoded text, its styled and measured characters, the
// lines they break into, and a spare layout for the sizes best fit tries and for the preferred sizes.
// Kept by whoever lays out the same kind of text again and again (a label), it grows to the longest text
// seen and then lets a relayout take no new storage. One scratch serves one layout at a time, on one
// thread.
struct TextLayoutScratch {
    struct MeasuredChar {
        StyledChar styled;
        ResolvedGlyph glyph;  // no font for '\n'
    };

    std::u32string codePoints;
    RichText richText;
    std::vector<StyledChar> styled;
    std::vector<MeasuredChar> chars;
    std::vector<LineBreaker::Item> items;
    std::vector<LineSpan> spans;
    TextLayout spare;
};

}  // namespace Engine
