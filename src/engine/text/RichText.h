#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// A character of a text with the look its tags give it.
struct StyledChar {
    char32_t codePoint = 0;
    int size = 0;
    Color color;
    bool bold = false;
    bool italic = false;
};

// Rich text tags: <size=N> (pixels), <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, <b> and <i>,
// each closed by </size>, </color>, </b> or </i>. Tags nest, and each closing tag ends the latest open
// tag of its kind. Anything else between angle brackets, including a closing tag with nothing open and a
// tag whose value cannot be read, is shown as written.
class RichText {
public:
    // The characters a text shows, starting at the given size and colour. With `rich` off every
    // character is shown as written.
    static std::vector<StyledChar> Parse(std::u32string_view text, int size, Color color, bool rich);
    // The same into `out`, which it replaces. A parser kept for the next text keeps its tag stacks, so
    // a text no longer and no deeper in tags than one parsed before takes no new storage.
    void ParseInto(std::u32string_view text, int size, Color color, bool rich, std::vector<StyledChar>& out);

private:
    std::vector<int> sizes_;
    std::vector<Color> colors_;
};

}  // namespace Engine
