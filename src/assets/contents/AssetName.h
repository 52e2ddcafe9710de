#pragma once

#include <string_view>

namespace Brevant::Core::Manager {

// The names of the content lists, which become paths below the cache folder: "item/3d07..." for a
// package, "localize/locales/ja_JP/LC_MESSAGES/messages.mo" for a catalog.
class AssetName {
public:
    // Every part between slashes is made of A-Z, a-z, 0-9, "_", "." and "-", and is neither "." nor
    // "..": joined to a folder, such a name stays inside it.
    static bool IsSafe(std::string_view name);
    // One directory, "/", then an even number of lower-case hexadecimal digits: a package under its
    // scrambled name, whose bytes carry a checksum (content/PACKAGES.md). The movies' directory holds
    // movie files under scrambled names, which are no packages.
    static bool IsPackage(std::string_view name);
    static constexpr std::string_view MovieDirectory = "movie";
    // Lower-case hexadecimal digits alone, as a scrambled file name is made of.
    static constexpr bool IsLowerHex(std::string_view text) {
        for (char c : text) {
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
                return false;
            }
        }
        return true;
    }
    // What comes before the last "/" (empty without one), and what comes after it.
    static std::string_view DirectoryPart(std::string_view name);
    static std::string_view FilePart(std::string_view name);
};

}  // namespace Brevant::Core::Manager
