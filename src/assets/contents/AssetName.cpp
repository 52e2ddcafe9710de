/*
 * Checks and splits slash-separated asset names. The checks build on one rule for a single part,
 * and the splitting methods return views into the caller's text, which must outlive them.
 */
#include "assets/contents/AssetName.h"

#include <algorithm>

namespace Brevant::Core::Manager {
namespace {

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

bool isSafePart(std::string_view part) {
    return !part.empty() && part != "." && part != ".." &&
           std::all_of(part.begin(), part.end(), isNameCharacter);
}

}  // namespace

// Tests part by part; a leading, trailing or doubled slash yields an empty part and fails, as "a/"
// does.
bool AssetName::IsSafe(std::string_view name) {
    while (true) {
        const std::size_t slash = name.find('/');
        if (!isSafePart(name.substr(0, slash))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        name.remove_prefix(slash + 1);
    }
}

// The file part must have an even number of hex digits: "card/0a1" fails with three.
bool AssetName::IsPackage(std::string_view name) {
    const std::size_t slash = name.find('/');
    if (slash == std::string_view::npos || !isSafePart(name.substr(0, slash)) ||
        name.substr(0, slash) == MovieDirectory) {
        return false;
    }
    const std::string_view file = name.substr(slash + 1);
    return !file.empty() && file.size() % 2 == 0 && IsLowerHex(file);
}

// Splits at the last slash: "a/b/c" gives "a/b" here and "c" from FilePart.
std::string_view AssetName::DirectoryPart(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
}

std::string_view AssetName::FilePart(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace Brevant::Core::Manager
