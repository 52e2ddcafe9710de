#pragma once

#include <string_view>

namespace Brevant::Core::Manager {

// The bank names that become paths below the sound folder: a bare name ("MainPreset.acb") or one name
// in one of the bank folders "main/", "music/", "voice/", "spskill/" and "crossvoice/", each part made
// of A-Z, a-z, 0-9, "_", "." and "-" and neither "." nor "..". Names from the server list and from
// server data are checked before they reach the file system.
class SoundBankName {
public:
    static bool IsValid(std::string_view name);
};

}  // namespace Brevant::Core::Manager
