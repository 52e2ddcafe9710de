/*
 * Walks the format once, copying literal text and passing each item to formatItem, which parses
 * the index and the pattern and appends what formatOne makes of the argument. The helpers report a
 * bad format by throwing std::invalid_argument, and TryFormat relies on that one type to turn a
 * failure into an empty result.
 */
#include "foundation/TextFormat.h"

#include <charconv>
#include <stdexcept>

namespace Solvane {
namespace {

// Minimum digit count of an integer pattern: "0", "00", ... or "D"/"d" with an optional count.
size_t minimumDigits(std::string_view pattern) {
    if (pattern.empty()) {
        return 1;
    }
    // "D" alone means one digit and "D8" means eight.
    if (pattern[0] == 'D' || pattern[0] == 'd') {
        size_t digits = 1;
        if (pattern.size() > 1) {
            auto [end, error] = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), digits);
            // Comparing the end pointer rejects trailing characters, as in "D8x", which from_chars
            // would otherwise accept as 8. The cap of 99 bounds how many zeros a format can ask
            // for.
            if (error != std::errc() || end != pattern.data() + pattern.size() || digits > 99) {
                throw std::invalid_argument("bad digit count in format pattern");
            }
        }
        return digits;
    }
    if (pattern.find_first_not_of('0') != std::string_view::npos) {
        throw std::invalid_argument("unsupported format pattern: " + std::string(pattern));
    }
    return pattern.size();
}

// The sign is added after the padding and does not count as a digit: -5 with three digits gives
// "-005".
std::string padded(uint64_t magnitude, bool negative, size_t digits) {
    std::string text = std::to_string(magnitude);
    if (text.size() < digits) {
        text.insert(0, digits - text.size(), '0');
    }
    return negative ? "-" + text : text;
}

// Without a precision argument to_chars writes the shortest text that reads back as the same
// double and ignores the locale. That takes at most 24 characters, so the buffer has room to
// spare.
std::string shortest(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string formatOne(const FormatArg& arg, std::string_view pattern) {
    const FormatArg::Value& value = arg.Get();
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;  // a text has no number pattern; the pattern is ignored, as the platform does
    }
    if (const auto* real = std::get_if<double>(&value)) {
        if (!pattern.empty()) {
            throw std::invalid_argument("number patterns apply to integers only");
        }
        return shortest(*real);
    }
    size_t digits = minimumDigits(pattern);
    if (const auto* u = std::get_if<uint64_t>(&value)) {
        return padded(*u, false, digits);
    }
    int64_t s = std::get<int64_t>(value);
    // Negating after the cast to unsigned avoids signed overflow. The smallest int64_t has no
    // positive counterpart in its own type, but here it yields 9223372036854775808.
    uint64_t magnitude = s < 0 ? 0 - static_cast<uint64_t>(s) : static_cast<uint64_t>(s);
    return padded(magnitude, s < 0, digits);
}

// Reads one "{index[:pattern]}" item starting after its opening brace; returns the position after it.
size_t formatItem(std::string_view format, size_t pos, std::span<const FormatArg> args, std::string& out) {
    size_t close = format.find('}', pos);
    if (close == std::string_view::npos) {
        throw std::invalid_argument("format item without a closing brace");
    }
    std::string_view item = format.substr(pos, close - pos);
    // The search stops at the first closing brace, so "{0{1}" arrives here as "0{1" and is
    // refused.
    if (item.find('{') != std::string_view::npos) {
        throw std::invalid_argument("brace inside a format item");
    }
    std::string_view indexText = item.substr(0, item.find(':'));
    // For "0:00" the index text is "0" and the pattern "00". Without a colon the index text is the
    // whole item, and the pattern stays empty, as it also does for "0:".
    std::string_view pattern = indexText.size() < item.size() ? item.substr(indexText.size() + 1) : "";
    size_t index = 0;
    auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The whole index text must be digits: from_chars takes neither a leading space nor a sign for
    // size_t, and the end check refuses leftovers such as "0x". An index too large for size_t
    // fails here too.
    if (indexText.empty() || error != std::errc() || end != indexText.data() + indexText.size()) {
        throw std::invalid_argument("format item without an index");
    }
    if (index >= args.size()) {
        throw std::invalid_argument("format item {" + std::to_string(index) + "} has no argument");
    }
    out += formatOne(args[index], pattern);
    return close + 1;
}

}  // namespace

std::string TextFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        // In "{{{0}}}" the first two braces print one, the third opens the item, and the two left
        // after it print the closing one.
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '{' && !doubled) {
            i = formatItem(format, i + 1, args, out);
        } else if (c == '}' && !doubled) {
            throw std::invalid_argument("stray closing brace in format");
        } else {
            out += c;
            i += (c == '{' || c == '}') ? 2 : 1;
        }
    }
    return out;
}

std::optional<std::string> TextFormat::TryFormat(std::string_view format, std::span<const FormatArg> args) {
    try {
        return Format(format, args);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace Solvane
