// Custom date formats in the manner of the platform's invariant culture: formatting and exact parsing.
#include <cctype>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"

namespace Solvane {
namespace {

// A Field uses letter and count and leaves text empty; a Literal uses text alone. The format
// "yyyy/MM" becomes the field y with count 4, the literal "/" and the field M with count 2.
struct Token {
    enum Kind { Field, Literal } kind;
    char letter;
    int count;
    std::string text;
};

// Splits a custom format into fields (a letter and its run length) and literal text.
std::vector<Token> tokenize(std::string_view format) {
    static const std::string kFields = "yMdHhmsfFtz";
    std::vector<Token> tokens;
    // Neighbouring literal pieces, whether quoted, escaped or plain, are joined into one token, so
    // the scanner compares them in a single step.
    auto literal = [&tokens](std::string text) {
        if (!tokens.empty() && tokens.back().kind == Token::Literal) {
            tokens.back().text += text;
        } else {
            tokens.push_back(Token{Token::Literal, 0, 0, std::move(text)});
        }
    };
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        if (kFields.find(c) != std::string::npos) {
            size_t j = i;
            // The run takes in every repeat of the letter, which is how "yyyyMMdd" splits into y4,
            // M2 and d2 without separators.
            while (j < format.size() && format[j] == c) {
                ++j;
            }
            tokens.push_back(Token{Token::Field, c, static_cast<int>(j - i), {}});
            i = j;
        } else if (c == '\'' || c == '"') {
            // Only the same quote character closes the literal, so the other kind may stand inside
            // it. A backslash between quotes is ordinary text.
            size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) {
                throw std::invalid_argument("unterminated quote in date format");
            }
            literal(std::string(format.substr(i + 1, end - i - 1)));
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 >= format.size()) {
                throw std::invalid_argument("date format ends with a backslash");
            }
            literal(std::string(1, format[i + 1]));
            i += 2;
        } else if (c == '%') {
            // A percent sign yields no token, so "%d" is read just like "d".
            ++i;
        } else {
            literal(std::string(1, c));
            ++i;
        }
    }
    return tokens;
}

// The width is a minimum and longer numbers are not cut: padded(7, 2) gives "07" and padded(2024,
// 3) gives "2024". A minus sign goes in front of the zeros and does not count towards the width.
std::string padded(int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

// The offset is the distance between the date's own ticks and those of its universal time. A local
// 09:00 whose universal time is 00:00 gives 540. An unspecified date is measured as if it were
// local.
int64_t offsetMinutesOf(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) {
        return 0;
    }
    DateTime utc = value.ToUniversalTime();
    return (value.Ticks() - utc.Ticks()) / TimeSpan::TicksPerMinute;
}

// The sign is split off first so that division and remainder work on a non-negative number. For
// -330 minutes, count 1 gives "-5", count 2 gives "-05" and count 3 or more gives "-05:30".
std::string formatOffset(int64_t minutes, int count) {
    std::string sign = minutes < 0 ? "-" : "+";
    int64_t magnitude = minutes < 0 ? -minutes : minutes;
    if (count == 1) {
        return sign + std::to_string(magnitude / 60);
    }
    std::string text = sign + padded(magnitude / 60, 2);
    return count == 2 ? text : text + ":" + padded(magnitude % 60, 2);
}

void appendField(std::string& out, const Token& t, const DateTime& v, const CultureInfo& culture) {
    switch (t.letter) {
        case 'y':
            // Up to two letters print the year within its century, so 2005 is "5" with y and "05"
            // with yy; three or more print the full year, padded to at least that many digits.
            out += t.count <= 2 ? padded(v.Year() % 100, t.count) : padded(v.Year(), t.count);
            break;
        case 'M':
            out += t.count <= 2   ? padded(v.Month(), t.count)
                   : t.count == 3 ? culture.abbreviatedMonthNames[v.Month() - 1]
                                  : culture.monthNames[v.Month() - 1];
            break;
        case 'd':
            out += t.count <= 2   ? padded(v.Day(), t.count)
                   : t.count == 3 ? culture.abbreviatedDayNames[static_cast<int>(v.DayOfWeek())]
                                  : culture.dayNames[static_cast<int>(v.DayOfWeek())];
            break;
        case 'H':
            out += padded(v.Hour(), std::min(t.count, 2));
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 15 shows as 3.
            out += padded(v.Hour() % 12 == 0 ? 12 : v.Hour() % 12, std::min(t.count, 2));
            break;
        case 'm':
            out += padded(v.Minute(), std::min(t.count, 2));
            break;
        case 's':
            out += padded(v.Second(), std::min(t.count, 2));
            break;
        case 'f':
        case 'F': {
            int digits = std::min(t.count, 7);
            // The fraction is padded to all seven digits before it is cut, which keeps its leading
            // zeros: 50 ms is 500000 ticks, "0500000", and fff prints "050". Digits beyond the
            // count are dropped, not rounded.
            std::string fraction = padded(v.Ticks() % TimeSpan::TicksPerSecond, 7).substr(0, static_cast<size_t>(digits));
            if (t.letter == 'F') {
                // With F, 500 ms under "FFF" prints "5", and a zero fraction prints nothing. A
                // literal point before the field still stays.
                while (!fraction.empty() && fraction.back() == '0') {
                    fraction.pop_back();
                }
            }
            out += fraction;
            break;
        }
        case 't': {
            const std::string& designator = v.Hour() < 12 ? culture.amDesignator : culture.pmDesignator;
            out += t.count == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case 'z':
            out += formatOffset(offsetMinutesOf(v), t.count);
            break;
        default:
            break;
    }
}

// A forward-only cursor over the input. Name, Literal and Char leave the position alone when they
// fail, but Digits may already have moved it, so a failed parse has to be given up rather than
// retried from the same scanner.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // Takes digits greedily up to maxCount, so four-digit years separate from the month in
    // "20240305". The value is overwritten even when too few digits are found.
    bool Digits(int minCount, int maxCount, int& value) {
        int count = 0;
        value = 0;
        while (count < maxCount && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        return count >= minCount;
    }

    // Index of the name that the text continues with, compared without regard to ASCII case.
    template <size_t N>
    bool Name(const std::array<std::string, N>& names, int& index) {
        for (size_t i = 0; i < N; ++i) {
            const std::string& name = names[i];
            // An empty name would match at any position, so it is skipped. The first match in
            // array order wins, even if a later name is longer.
            if (!name.empty() && matchesAt(name)) {
                pos_ += name.size();
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

    // Compares exact bytes, case included, unlike Name. An empty literal matches and consumes
    // nothing.
    bool Literal(const std::string& literal) {
        if (text_.compare(pos_, literal.size(), literal) != 0) {
            return false;
        }
        pos_ += literal.size();
        return true;
    }

    bool Char(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool AtEnd() const { return pos_ == text_.size(); }

private:
    bool matchesAt(const std::string& name) const {
        // The subtraction cannot wrap, because pos_ only advances over characters already found in
        // the text and so never passes its end.
        if (text_.size() - pos_ < name.size()) {
            return false;
        }
        for (size_t i = 0; i < name.size(); ++i) {
            // The cast matters for non-ASCII bytes: std::tolower is undefined for negative values
            // other than EOF.
            if (std::tolower(static_cast<unsigned char>(text_[pos_ + i])) !=
                std::tolower(static_cast<unsigned char>(name[i]))) {
                return false;
            }
        }
        return true;
    }

    // Borrowed, not copied: the caller's text must outlive the scanner.
    std::string_view text_;
    size_t pos_ = 0;
};

// The initial values stand in for fields the format does not name, so "18:30" read with "HH:mm"
// becomes 0001-01-01 18:30.
struct Parsed {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fractionTicks = 0;
    // -1 means no weekday was read. Otherwise it is an index into the culture's day names, which
    // must start with Sunday to agree with DayOfWeek.
    int weekday = -1;
    // -1 for no designator, 0 for am, 1 for pm.
    int pm = -1;
    bool twelveHour = false;
    bool hasOffset = false;
    int offsetMinutes = 0;
};

// Requires a sign, then hours, and with three or more letters a colon and two minute digits:
// "+09:30" under zzz gives 570. The result is stored only after all checks pass.
bool parseOffset(Scanner& s, int count, Parsed& p) {
    int sign = s.Char('+') ? 1 : (s.Char('-') ? -1 : 0);
    int hours = 0;
    int minutes = 0;
    if (sign == 0 || !s.Digits(count == 1 ? 1 : 2, 2, hours)) {
        return false;
    }
    if (count >= 3 && (!s.Char(':') || !s.Digits(2, 2, minutes))) {
        return false;
    }
    if (hours > 14 || minutes > 59) {
        return false;
    }
    p.hasOffset = true;
    p.offsetMinutes = sign * (hours * 60 + minutes);
    return true;
}

bool parseField(Scanner& s, const Token& t, Parsed& p, const CultureInfo& culture) {
    // A single letter accepts one or two digits, while a longer run needs exactly two: "d" reads
    // both "5" and "15", but "dd" needs "05".
    int single = t.count == 1 ? 1 : 2;
    switch (t.letter) {
        case 'y':
            if (t.count <= 2) {
                if (!s.Digits(2, 2, p.year)) {
                    return false;
                }
                // Two-digit years pivot after 29: "29" becomes 2029 and "30" becomes 1930.
                p.year += p.year <= 29 ? 2000 : 1900;
                return true;
            }
            // "yyyy" needs exactly four digits, while "yyy" accepts three or four.
            return s.Digits(t.count, std::max(t.count, 4), p.year);
        case 'M':
            if (t.count <= 2) {
                return s.Digits(single, 2, p.month);
            }
            if (!s.Name(t.count == 3 ? culture.abbreviatedMonthNames : culture.monthNames, p.month)) {
                return false;
            }
            // Name returned a zero-based index, so March arrives as 2 and must become 3.
            ++p.month;
            return true;
        case 'd':
            if (t.count <= 2) {
                return s.Digits(single, 2, p.day);
            }
            return s.Name(t.count == 3 ? culture.abbreviatedDayNames : culture.dayNames, p.weekday);
        case 'H':
            return s.Digits(single, 2, p.hour);
        case 'h':
            // Only marks the hour as twelve-hour; its 1 to 12 range and the designator are applied
            // in build, since the designator may come before or after the hour.
            p.twelveHour = true;
            return s.Digits(single, 2, p.hour);
        case 'm':
            return s.Digits(single, 2, p.minute);
        case 's':
            return s.Digits(single, 2, p.second);
        case 'f': {
            int value = 0;
            int digits = std::min(t.count, 7);
            if (!s.Digits(digits, digits, value)) {
                return false;
            }
            // Scales the digits read up to ticks: "050" under fff is 50, times 10000, giving
            // 500000 ticks or 50 ms.
            int64_t scale = 1;
            for (int i = digits; i < 7; ++i) {
                scale *= 10;
            }
            p.fractionTicks = value * scale;
            return true;
        }
        case 't':
            if (s.Literal(culture.amDesignator)) {
                p.pm = 0;
                return true;
            }
            if (s.Literal(culture.pmDesignator)) {
                p.pm = 1;
                return true;
            }
            return false;
        case 'z':
            return parseOffset(s, t.count, p);
        default:
            return false;
    }
}

// Combines the fields once all of them are known. An out_of_range from constructing or shifting
// the date turns into an empty result, so callers see one kind of failure.
std::optional<DateTime> build(const Parsed& p) {
    int hour = p.hour;
    if (p.twelveHour) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // The remainder maps 12 to 0 before the afternoon is added: 12 am is 0, 12 pm is 12 and 3
        // pm is 15. Without a designator the hour counts as morning.
        hour = hour % 12 + (p.pm == 1 ? 12 : 0);
    } else if (p.pm == 1 && hour < 12) {
        hour += 12;
    }
    try {
        DateTime value(p.year, p.month, p.day, hour, p.minute, p.second);
        value = value.AddTicks(p.fractionTicks);
        if (p.weekday >= 0 && static_cast<int>(value.DayOfWeek()) != p.weekday) {
            return std::nullopt;  // the weekday named in the text must be the date's
        }
        if (p.hasOffset) {
            // Local time minus offset gives universal time: 09:00 at +09:00 is 00:00. This comes
            // after the weekday check, so the weekday is judged on the date as written, not on the
            // converted one.
            DateTime utc(value.Ticks() - p.offsetMinutes * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
            return utc.ToLocalTime();
        }
        return value;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

// A malformed format, such as an unclosed quote, throws std::invalid_argument from tokenize, and
// nothing here catches it.
std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    std::string out;
    for (const Token& t : tokenize(format)) {
        if (t.kind == Token::Literal) {
            out += t.text;
        } else {
            appendField(out, t, *this, culture);
        }
    }
    return out;
}

// A malformed format gives an empty result, just like text that does not match.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const CultureInfo& culture) {
    std::vector<Token> tokens;
    try {
        tokens = tokenize(format);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    Scanner scanner(text);
    Parsed parsed;
    for (const Token& t : tokens) {
        // Tokens are matched strictly left to right without backtracking, and a field that occurs
        // twice keeps its last value.
        bool ok = t.kind == Token::Literal ? scanner.Literal(t.text) : parseField(scanner, t, parsed, culture);
        if (!ok) {
            return std::nullopt;
        }
    }
    // Leftover text is a mismatch, so "2024/03/05x" fails against "yyyy/MM/dd".
    if (!scanner.AtEnd()) {
        return std::nullopt;
    }
    return build(parsed);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const CultureInfo& culture) {
    if (auto value = TryParseExact(text, format, culture)) {
        return *value;
    }
    throw std::invalid_argument("String was not recognized as a valid DateTime: " + std::string(text));
}

}  // namespace Solvane
