#include "engine/text/LineBreaker.h"

#include <optional>

#include "engine/text/LineBreakRules.h"

namespace Engine {
namespace {

LineSpan softBreak(std::span<const LineBreaker::Item> items, std::size_t begin, std::size_t at) {
    std::size_t end = at;
    while (end > begin && LineBreakRules::IsSpace(items[end - 1].codePoint)) {
        --end;
    }
    return LineSpan{begin, end, at, false};
}

// The line starting at `begin`: up to the first '\n', the end, or the place where the next character
// would pass the width.
LineSpan nextLine(std::span<const LineBreaker::Item> items, std::size_t begin, float maxWidth) {
    float width = 0.0f;
    std::optional<std::size_t> lastBreak;
    for (std::size_t i = begin; i < items.size(); ++i) {
        const char32_t c = items[i].codePoint;
        if (c == U'\n') {
            return LineSpan{begin, i, i + 1, false};
        }
        if (i > begin && LineBreakRules::MayBreakBetween(items[i - 1].codePoint, c)) {
            lastBreak = i;
        }
        const float widened = width + (i > begin ? items[i].kerning : 0.0f) + items[i].advance;
        if (widened > maxWidth && i > begin && !LineBreakRules::IsSpace(c)) {
            return lastBreak ? softBreak(items, begin, *lastBreak) : LineSpan{begin, i, i, true};
        }
        width = widened;
    }
    return LineSpan{begin, items.size(), items.size(), false};
}

}  // namespace

std::vector<LineSpan> LineBreaker::Break(std::span<const Item> items, float maxWidth) {
    std::vector<LineSpan> lines;
    Break(items, maxWidth, lines);
    return lines;
}

void LineBreaker::Break(std::span<const Item> items, float maxWidth, std::vector<LineSpan>& lines) {
    lines.clear();
    std::size_t begin = 0;
    do {
        lines.push_back(nextLine(items, begin, maxWidth));
        begin = lines.back().next;
        // A text ending in '\n' ends with an empty line, as the caret after it would stand there.
    } while (begin < items.size() || lines.back().end < begin);
}

}  // namespace Engine
