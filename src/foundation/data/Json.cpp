/*
 * Splits and parses the bare arrays of numbers and flags that Json::FromJson reads, and prepares
 * record texts for the JSON object reader. For an array, arrayPieces cuts the text and one parser
 * per element type reads each piece; the integer parsers share readInteger for the syntax and
 * fitInteger for the range. Record texts pass through unescapeQuotes, and arrays of records
 * through wrapList. Pieces are views into the caller's text, which must outlive them.
 */
#include "foundation/data/Json.h"

#include <charconv>
#include <limits>

#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"

namespace Brevant::Common::Utility {
namespace {

// arrayPieces repeats this set with a bracket added; the two must stay in step.
constexpr std::string_view kWhite = " \t\n\v\f\r";

std::string_view trimWhite(std::string_view text) {
    size_t begin = text.find_first_not_of(kWhite);
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(kWhite) - begin + 1);
}

// Builds the error without throwing it; the piece is quoted untrimmed, as it arrived.
std::invalid_argument badFormat(std::string_view piece) {
    return std::invalid_argument("Input string was not in a correct format: '" + std::string(piece) + "'");
}

// An optionally signed run of decimal digits with white space around it: the integer form of the
// platform's number parsing. The magnitude must fit 64 bits.
struct Integer {
    // The sign is held apart so that one reader serves signed and unsigned targets over the full
    // 64 bits.
    bool negative;
    uint64_t magnitude;
};

// Nothing comes back for two reasons, told apart by overflow: false for a text that is no integer,
// true for digits beyond 64 bits.
std::optional<Integer> readInteger(std::string_view piece, bool& overflow) {
    std::string_view text = trimWhite(piece);
    overflow = false;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Checking every character first rejects "12a", "1.0" and "+-5", and means from_chars can't
    // stop early, so its end pointer needs no test.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        overflow = true;
        return std::nullopt;
    }
    return Integer{negative, magnitude};
}

template <class I>
std::optional<I> fitInteger(const Integer& value) {
    using Limits = std::numeric_limits<I>;
    if (value.negative) {
        // "-0" is accepted even for unsigned types; any other negative number is refused there.
        if (value.magnitude == 0) {
            return I{0};
        }
        if constexpr (Limits::is_signed) {
            // The negative side reaches one further than the positive. For int32_t the limit is
            // 2147483647 + 1, so "-2147483648" passes; the subtraction is done unsigned, where it
            // wraps instead of overflowing, and the cast yields the negative value.
            if (value.magnitude <= static_cast<uint64_t>(Limits::max()) + 1) {
                return static_cast<I>(0 - value.magnitude);
            }
        }
        return std::nullopt;
    }
    if (value.magnitude > static_cast<uint64_t>(Limits::max())) {
        return std::nullopt;
    }
    return static_cast<I>(value.magnitude);
}

// "abc" is std::invalid_argument. "3000000000" as int32_t, which fails in fitInteger, and twenty
// nines, which fail already in readInteger, are both std::out_of_range.
template <class I>
I parseStrict(std::string_view piece) {
    bool overflow = false;
    std::optional<Integer> value = readInteger(piece, overflow);
    if (!value && !overflow) {
        throw badFormat(piece);
    }
    std::optional<I> fitted = value ? fitInteger<I>(*value) : std::nullopt;
    if (!fitted) {
        throw std::out_of_range("Value was either too large or too small: '" + std::string(piece) + "'");
    }
    return *fitted;
}

// Only text is folded, and only ASCII letters, so word must be given in lower case.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Json::isBlank(std::string_view text) {
    return trimWhite(text).empty();
}

// Brackets are stripped as a run at either end and commas split without regard to nesting or
// quotes, which suits flat arrays of numbers and flags only. "[ 10 , 20 ]" gives "10 " and " 20";
// the parsers trim the rest. "[1,]" gives "1" and an empty piece, which the strict parsers reject.
std::optional<std::vector<std::string_view>> Json::arrayPieces(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\n\v\f\r[");
    if (begin == std::string_view::npos) {
        return std::nullopt;  // only brackets and white space: an empty array
    }
    size_t last = text.find_last_not_of(" \t\n\v\f\r]");
    // "[]" ends here: the first search stops at "]" (1), the last at "[" (0).
    if (last < begin) {
        return std::nullopt;
    }
    std::string_view inner = text.substr(begin, last - begin + 1);
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t comma = inner.find(',', start);
        pieces.push_back(inner.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) {
            return pieces;
        }
        start = comma + 1;
    }
}

// Malformed and out-of-range pieces look alike here, and FromJson skips both: "[1,x,-3,4]" becomes
// 1, 4, so positions in the result may not match those in the text.
std::optional<uint32_t> Json::tryParseUInt32(std::string_view piece) {
    bool overflow = false;
    std::optional<Integer> value = readInteger(piece, overflow);
    return value ? fitInteger<uint32_t>(*value) : std::nullopt;
}

int32_t Json::parseInt32(std::string_view piece) {
    return parseStrict<int32_t>(piece);
}

uint64_t Json::parseUInt64(std::string_view piece) {
    return parseStrict<uint64_t>(piece);
}

float Json::parseSingle(std::string_view piece) {
    std::string_view text = trimWhite(piece);
    // The sign is taken off by hand because from_chars accepts no leading "+".
    bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || negative)) {
        text.remove_prefix(1);
    }
    // Digits or a decimal point must come first: no hexadecimal, no "inf" or "nan" spellings.
    if (text.empty() || text.find_first_of("0123456789.") != 0) {
        throw badFormat(piece);
    }
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range("Value was either too large or too small for a Single: '" +
                                std::string(piece) + "'");
    }
    // from_chars stops at the first character it can't use, so "1.5x" is caught only by comparing
    // the end.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw badFormat(piece);
    }
    return negative ? -value : value;
}

// Numbers such as "1" and "0" are not flags and throw.
bool Json::parseBool(std::string_view piece) {
    std::string_view text = trimWhite(piece);
    if (equalsIgnoringCase(text, "true")) {
        return true;
    }
    if (equalsIgnoringCase(text, "false")) {
        return false;
    }
    throw std::invalid_argument("String was not recognized as a valid Boolean: '" + std::string(piece) + "'");
}

std::string Json::unescapeQuotes(std::string_view text) {
    size_t quote = text.find('"');
    // The first quote decides for the whole text: in {\"id\":1} it follows a backslash, so every
    // escaped quote is freed; in plain JSON it does not, and the text stays untouched.
    if (quote == std::string_view::npos || quote == 0 || text[quote - 1] != '\\') {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            // Drops the backslash alone; the quote is copied on the next round.
            continue;
        }
        out += text[i];
    }
    return out;
}

// The member name must match the field of Json::Wrapper. [{"id" => 5}] becomes { "list":
// [{"id":5}]}.
std::string Json::wrapList(std::string_view json) {
    constexpr std::string_view kArrow = " => ";
    std::string converted;
    converted.reserve(json.size());
    for (size_t i = 0; i < json.size();) {
        if (json.substr(i, kArrow.size()) == kArrow) {
            converted += ':';
            i += kArrow.size();
        } else {
            converted += json[i++];
        }
    }
    return "{ \"list\": " + converted + "}";
}

void Json::logError(const std::string& typeName, const std::string& error, std::string_view source) {
    // Error and source go in as arguments because the braces of a JSON text would otherwise become
    // part of the format string.
    Debug::LogError(Solvane::CompositeFormat::Format("Json Error[{0}]:", typeName) + ":" +
                    Solvane::CompositeFormat::Format("{0}\nsource => {1}", error, source));
}

}  // namespace Brevant::Common::Utility
