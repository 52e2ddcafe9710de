#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

// One line as a range of the measured characters: [begin, end) is shown, and the next line starts at
// `next` (past the '\n' of a hard break, or past the spaces a soft break swallowed).
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool brokeWord = false;  // a word wider than the line was broken between two of its characters
};

// Breaks measured characters into lines no wider than a width, greedily: each line takes as much as fits
// and ends at the last place the line-break rules allow. Spaces may run past the edge, since a line
// ending there drops them. '\n' always ends a line. A word with no place to break that fits is broken
// between characters, at least one character to a line.
class LineBreaker {
public:
    struct Item {
        char32_t codePoint = 0;
        float advance = 0.0f;
        float kerning = 0.0f;  // with the item before it, kept only when both share a line
    };

    // An infinite width breaks only at '\n'. Always at least one line.
    static std::vector<LineSpan> Break(std::span<const Item> items, float maxWidth);
    // The same into `lines`, which it replaces, keeping its storage.
    static void Break(std::span<const Item> items, float maxWidth, std::vector<LineSpan>& lines);
};

}  // namespace Engine
