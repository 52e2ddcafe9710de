#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Solvane {

// Fills "{0}", "{1}", ... placeholders with the text of the arguments, the way every message and
// developer text of the client is written. "{{" and "}}" stand for literal braces. An integer argument may
// be shaped by a pattern after a colon: "{0:D2}" gives at least two digits ("-05" for -5), and a pattern
// of "0" digit places among literal digits 1 to 9 puts the number's last digits in those places, zeros
// where it has none, and its further digits in the first place: "{0:00}" is "07" for 7 and "123" for
// 123, "{0:990}" is "997" for 7 and "9910" for 10. A pattern on an argument that is not a number leaves
// its text as it is. A placeholder with an index past the arguments, an unclosed brace, any other
// format suffix ("{0:N0}", "{0:0#}") or a pattern on a number that is not an integer is a format error
// (std::invalid_argument), so a bad message shows up instead of printing half of itself.
class CompositeFormat {
public:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const std::array<Argument, sizeof...(Args)> texts{Argument{ToText(args), kindOf<Args>()}...};
        return fill(format, texts);
    }

    // The text of one argument: texts as they are, flags as "True" and "False", numbers in their shortest
    // exact form, enumeration members as their number, and anything with a ToString() through it.
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
            return value ? std::string(value) : std::string();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return number(value);
        } else if constexpr (std::is_enum_v<T>) {
            return number(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (requires {
                                 { value.ToString() } -> std::convertible_to<std::string>;
                             }) {
            return value.ToString();
        } else {
            static_assert(sizeof(T) == 0, "no text form for this argument type");
        }
    }

private:
    // What a pattern may do to an argument.
    enum class Kind { Integer, Fraction, Text };
    struct Argument {
        std::string text;
        Kind kind;
    };

    template <class T>
    static constexpr Kind kindOf() {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char>) {
            return Kind::Text;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return Kind::Integer;
        } else if constexpr (std::is_floating_point_v<T>) {
            return Kind::Fraction;
        } else {
            return Kind::Text;
        }
    }

    template <class N>
    static std::string number(N value) {
        std::array<char, 64> buffer{};
        auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        return std::string(buffer.data(), end);
    }

    static std::string fill(std::string_view format, std::span<const Argument> args);
};

}  // namespace Solvane
