/*
 * Turns tagged text into a flat run of styled characters in one pass. ParseInto() walks the text
 * and, at a '<' in rich mode, cuts out a candidate tag and offers it to the Parser. An accepted
 * tag changes the parser's state and is skipped; after a refusal the '<' is added like any other
 * character and the walk goes on behind it. Size and colour are the tops of two stacks, bold and
 * italic are depth counters, and Add() stamps all four on a character. The stacks belong to the
 * RichText object, so one object parses one text at a time.
 */
#include "engine/text/RichText.h"

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/WholeNumber.h"
#include "engine/text/Font.h"

namespace Engine {
namespace {

// A tag longer than this is not a tag; a stray '<' then costs no scan of the rest of the text.
constexpr std::size_t kMaxTagLength = 32;

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};

// Matched exactly against a name LowerTag has already lowered, so an entry with a capital letter
// would never be found.
constexpr std::array kNamedColors{
    NamedColor{"red", 0xFF0000},    NamedColor{"green", 0x008000},   NamedColor{"blue", 0x0000FF},
    NamedColor{"white", 0xFFFFFF},  NamedColor{"black", 0x000000},   NamedColor{"yellow", 0xFFFF00},
    NamedColor{"cyan", 0x00FFFF},   NamedColor{"magenta", 0xFF00FF}, NamedColor{"grey", 0x808080},
    NamedColor{"gray", 0x808080},   NamedColor{"orange", 0xFFA500},  NamedColor{"purple", 0x800080},
    NamedColor{"brown", 0xA52A2A},  NamedColor{"lime", 0x00FF00},    NamedColor{"navy", 0x000080},
    NamedColor{"silver", 0xC0C0C0}, NamedColor{"maroon", 0x800000},  NamedColor{"olive", 0x808000},
    NamedColor{"teal", 0x008080}};

std::optional<Color> colorNamed(std::string_view name) {
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name) {
            // Shifts one byte down and scales it to 0..1: for orange, 0xFFA500, channel(8) is 0xA5
            // = 165, giving about 0.647.
            auto channel = [&](int shift) {
                return static_cast<float>((named.rgb >> shift) & 0xFF) / 255.0f;
            };
            return Color{channel(16), channel(8), channel(0), 1.0f};
        }
    }
    return std::nullopt;
}

// Tags are ASCII; a tag with any other character is no tag. Names are read in any letter case.
class LowerTag {
public:
    // Whether the tag was ASCII and fits; Name() is then its lower case form.
    bool Read(std::u32string_view tag) {
        if (tag.size() > chars_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < tag.size(); ++i) {
            const char32_t c = tag[i];
            // Checked before the cast to char, which would cut the value down: U+0162 would become
            // 0x62 and pass for 'b'.
            if (c >= 0x80) {
                return false;
            }
            chars_[i] = static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
        }
        length_ = tag.size();
        return true;
    }
    std::string_view Name() const { return {chars_.data(), length_}; }

private:
    std::array<char, kMaxTagLength> chars_{};
    std::size_t length_ = 0;
};

// A size out of range is refused rather than clamped, so its tag shows as written.
std::optional<int> readSize(std::string_view value) {
    const std::optional<int> size = WholeNumber<int>(value);
    if (!size || *size < Font::kMinPixelSize || *size > Font::kMaxPixelSize) {
        return std::nullopt;
    }
    return size;
}

// The value comes from the lowered tag, so #FF8800 arrives here as #ff8800.
std::optional<Color> readColor(std::string_view value) {
    return value.starts_with('#') ? Color::FromHtml(value) : colorNamed(value);
}

class Parser {
public:
    Parser(int size, Color color, std::vector<int>& sizes, std::vector<Color>& colors,
           std::vector<StyledChar>& out)
        : out_(out), sizes_(sizes), colors_(colors) {
        // Drops what the last text left, including tags it never closed. Each stack then holds one
        // entry, which Add() needs for back().
        out_.clear();
        sizes_.assign(1, size);
        colors_.assign(1, color);
    }

    void Add(char32_t c) {
        out_.push_back(StyledChar{c, sizes_.back(), colors_.back(), bold_ > 0, italic_ > 0});
    }

    // Whether the text between the angle brackets is a tag, which then takes effect.
    bool Apply(std::u32string_view tag) {
        LowerTag lower;
        if (!lower.Read(tag)) {
            return false;
        }
        const std::string_view name = lower.Name();
        if (name == "b" || name == "i") {
            // Counted rather than flagged, so in <b><b>x</b>y</b> the y is still bold.
            ++(name == "b" ? bold_ : italic_);
            return true;
        }
        if (name == "/b" || name == "/i") {
            return close(name == "/b" ? bold_ : italic_);
        }
        if (name == "/size" || name == "/color") {
            return name == "/size" ? pop(sizes_) : pop(colors_);
        }
        if (name.starts_with("size=")) {
            return push(sizes_, readSize(name.substr(5)));
        }
        if (name.starts_with("color=")) {
            return push(colors_, readColor(name.substr(6)));
        }
        return false;
    }

private:
    static bool close(int& depth) {
        if (depth == 0) {
            return false;
        }
        --depth;
        return true;
    }
    // The first entry is the text's own and is never closed.
    template <class T>
    static bool pop(std::vector<T>& stack) {
        if (stack.size() < 2) {
            return false;
        }
        stack.pop_back();
        return true;
    }
    template <class T>
    static bool push(std::vector<T>& stack, std::optional<T> value) {
        if (!value) {
            return false;
        }
        stack.push_back(*value);
        return true;
    }

    std::vector<StyledChar>& out_;
    std::vector<int>& sizes_;
    std::vector<Color>& colors_;
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

std::vector<StyledChar> RichText::Parse(std::u32string_view text, int size, Color color, bool rich) {
    std::vector<StyledChar> out;
    RichText().ParseInto(text, size, color, rich, out);
    return out;
}

void RichText::ParseInto(std::u32string_view text, int size, Color color, bool rich,
                         std::vector<StyledChar>& out) {
    Parser parser(size, color, sizes_, colors_, out);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            // One character more than the longest tag, so the '>' behind a tag of exactly 32
            // characters is still seen.
            const std::u32string_view rest = text.substr(i + 1, kMaxTagLength + 1);
            // Stopping at another '<' as well lets a stray one pass: in "1 < 2 <b>" the first is
            // plain text and the second gets its own turn.
            const std::size_t length = rest.find_first_of(U"<>");
            if (length != std::u32string_view::npos && rest[length] == U'>' &&
                parser.Apply(rest.substr(0, length))) {
                // Lands on the '>', and the loop's own step passes it: for <b> at 0 the length is
                // 1, i becomes 2 and the next character read is 3.
                i += length + 1;
                continue;
            }
        }
        parser.Add(text[i]);
    }
}

}  // namespace Engine
