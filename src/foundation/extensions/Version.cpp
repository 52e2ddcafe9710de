#include "foundation/extensions/Version.h"

#include <stdexcept>
#include <vector>

#include "engine/core/WholeNumber.h"

namespace Solvane {
namespace {

int checked(int number) {
    if (number < 0) {
        throw std::invalid_argument("a version number cannot be negative");
    }
    return number;
}

// Digits alone: a version number takes no sign.
std::optional<int> parseNumber(std::string_view piece) {
    if (piece.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return Engine::WholeNumber<int>(piece);
}

}  // namespace

Version::Version(int major, int minor) : major_(checked(major)), minor_(checked(minor)) {}

Version::Version(int major, int minor, int build)
    : major_(checked(major)), minor_(checked(minor)), build_(checked(build)) {}

Version::Version(int major, int minor, int build, int revision)
    : major_(checked(major)), minor_(checked(minor)), build_(checked(build)), revision_(checked(revision)) {}

std::optional<Version> Version::TryParse(std::string_view text) {
    std::vector<int> numbers;
    while (true) {
        const std::size_t dot = text.find('.');
        std::optional<int> number = parseNumber(text.substr(0, dot));
        if (!number || numbers.size() == 4) {
            return std::nullopt;
        }
        numbers.push_back(*number);
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    switch (numbers.size()) {
        case 2:
            return Version(numbers[0], numbers[1]);
        case 3:
            return Version(numbers[0], numbers[1], numbers[2]);
        case 4:
            return Version(numbers[0], numbers[1], numbers[2], numbers[3]);
        default:
            return std::nullopt;
    }
}

std::string Version::ToString() const {
    std::string text = std::to_string(major_) + "." + std::to_string(minor_);
    if (build_ >= 0) {
        text += "." + std::to_string(build_);
        if (revision_ >= 0) {
            text += "." + std::to_string(revision_);
        }
    }
    return text;
}

}  // namespace Solvane
