#pragma once

namespace Engine {

// Where a line may end between two characters. Latin text breaks only after spaces, so words stay whole;
// Chinese, Japanese and Korean text may break between any two characters, except that, as Japanese
// typesetting asks, no line starts with a closing mark, a small kana, a prolonged sound mark, an
// iteration mark or a stop, and none ends with an opening bracket. A combining mark stays with the
// character before it.
class LineBreakRules {
public:
    static bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
    static bool IsWide(char32_t c);
    static bool MayNotStartLine(char32_t c);
    static bool MayNotEndLine(char32_t c);

    // Whether a line may end between `before` and `after`.
    static bool MayBreakBetween(char32_t before, char32_t after);
};

}  // namespace Engine
