/*
 * Accepts a bank name by its characters first and then by its folder, which must be absent or in a
 * fixed list.
 */
#include "assets/sound/SoundBankName.h"

#include <array>

#include "assets/contents/AssetName.h"

namespace Brevant::Core::Manager {
namespace {

constexpr std::array<std::string_view, 5> kBankFolders = {"main", "music", "voice", "spskill", "crossvoice"};

}  // namespace

bool SoundBankName::IsValid(std::string_view name) {
    if (!AssetName::IsSafe(name)) {
        return false;
    }
    const std::string_view folder = AssetName::DirectoryPart(name);
    if (folder.empty()) {
        // An empty folder part alone is not enough: "/a.acb" must not pass as a bare name.
        return name.find('/') == std::string_view::npos;
    }
    for (std::string_view known : kBankFolders) {
        if (folder == known) {
            return true;
        }
    }
    return false;
}

}  // namespace Brevant::Core::Manager
