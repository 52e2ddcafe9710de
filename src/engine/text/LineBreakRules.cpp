#include "engine/text/LineBreakRules.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Engine {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Scripts written without spaces between words, in code point order.
constexpr std::array kWideRanges{
    Range{0x1100, 0x11FF},   // Hangul jamo
    Range{0x2E80, 0x2FFF},   // CJK and Kangxi radicals, description characters
    Range{0x3000, 0x303F},   // CJK symbols and punctuation
    Range{0x3040, 0x30FF},   // hiragana, katakana
    Range{0x3100, 0x31FF},   // bopomofo, Hangul compatibility jamo, kanbun, strokes, katakana extension
    Range{0x3200, 0x4DBF},   // enclosed letters, compatibility, ideographs extension A
    Range{0x4E00, 0x9FFF},   // unified ideographs
    Range{0xA960, 0xA97F},   // Hangul jamo extended A
    Range{0xAC00, 0xD7AF},   // Hangul syllables
    Range{0xF900, 0xFAFF},   // compatibility ideographs
    Range{0xFE30, 0xFE4F},   // compatibility forms
    Range{0xFF00, 0xFFEF},   // half- and full-width forms
    Range{0x20000, 0x3FFFF}  // ideographs extensions B and later
};

constexpr std::array kCombiningRanges{
    Range{0x0300, 0x036F},   // combining diacritical marks
    Range{0x3099, 0x309A},   // combining kana voiced sound marks
    Range{0xFE00, 0xFE0F},   // variation selectors
    Range{0xE0100, 0xE01EF}  // variation selectors supplement (ideographic variants)
};

constexpr std::u32string_view kNoLineStart =
    U"）」』】〕〉》〗〙〟］｝｠)]}”’〞｣"  // closing marks
    U"、。，．：；！？,.:;!?‼⁇⁈⁉｡､・･"     // stops and middle dots
    U"ゝゞ々ヽヾ〻"                        // iteration marks
    U"ーｰ‐–〜゠"                           // prolonged sound mark and hyphens
    U"‥…"                                  // leaders, which stay with the text they follow
    U"ぁぃぅぇぉっゃゅょゎゕゖ"            // small hiragana
    U"ァィゥェォッャュョヮヵヶ"            // small katakana
    U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"    // small katakana for Ainu
    U"ｧｨｩｪｫｬｭｮｯ";                          // half-width small katakana

constexpr std::u32string_view kNoLineEnd = U"（「『【〔〈《〖〘〝［｛｟([{“‘｢";

template <std::size_t N>
bool inRanges(const std::array<Range, N>& ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](Range r) { return c >= r.first && c <= r.last; });
}

}  // namespace

bool LineBreakRules::IsWide(char32_t c) {
    return c >= kWideRanges.front().first && inRanges(kWideRanges, c);
}

bool LineBreakRules::MayNotStartLine(char32_t c) {
    return kNoLineStart.find(c) != std::u32string_view::npos || inRanges(kCombiningRanges, c);
}

bool LineBreakRules::MayNotEndLine(char32_t c) {
    return kNoLineEnd.find(c) != std::u32string_view::npos;
}

bool LineBreakRules::MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || MayNotStartLine(after) || MayNotEndLine(before)) {
        return false;
    }
    return IsSpace(before) || IsWide(before) || IsWide(after);
}

}  // namespace Engine
