#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Solvane {

// One argument of a "{0}"-style format: a signed or unsigned integer, a floating-point number or a text.
// Integers keep their signedness so that large unsigned values print as they are.
class FormatArg {
public:
    using Value = std::variant<int64_t, uint64_t, double, std::string>;

    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
        FormatArg(I value) {  // NOLINT(google-explicit-constructor): arguments are written inline
        if constexpr (std::is_signed_v<I>) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = static_cast<uint64_t>(value);
        }
    }
    FormatArg(double value) : value_(value) {}                         // NOLINT(google-explicit-constructor)
    FormatArg(std::string value) : value_(std::move(value)) {}         // NOLINT(google-explicit-constructor)
    FormatArg(std::string_view value) : value_(std::string(value)) {}  // NOLINT(google-explicit-constructor)
    FormatArg(const char* value) : value_(std::string(value)) {}       // NOLINT(google-explicit-constructor)

    const Value& Get() const { return value_; }

private:
    Value value_;
};

}  // namespace Solvane
