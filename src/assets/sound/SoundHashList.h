#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brevant::Core::Manager {

// One line of a bank list: name, hash and size in bytes.
struct AcbHashListData {
    std::string Name;
    std::string Hash;
    std::uint64_t FileSize = 0;
};

// The text of the sound bank lists: the server's "v0" (name, hash and size in decimal bytes, separated
// by ","; the size may be missing and then counts as 0, fields after the third are ignored) and the
// device's (name and hash). Lines end with LF; empty lines are skipped.
class SoundHashList {
public:
    struct Parsed {
        std::vector<AcbHashListData> entries;
        // The 1-based number of the line that makes the text invalid, empty lines counted; 0 when the
        // text is valid or empty.
        std::size_t invalidLine = 0;
        bool valid = false;
    };

    // Invalid for an empty text, and for a text with a line of fewer than two fields, a name that is no
    // bank name (SoundBankName), or a size that is no unsigned decimal number.
    static Parsed Parse(std::string_view text);
    // A line of the device's list: name, ",", hash, LF.
    static void AppendLine(std::string& text, std::string_view name, std::string_view hash);
    // Replaces the device's list "v0" in the Sound folder, encrypted under a fresh key; false when it
    // is not there afterwards. Failures of the file system are thrown, as the store throws them.
    static bool WriteDeviceList(std::string_view text);
};

}  // namespace Brevant::Core::Manager
