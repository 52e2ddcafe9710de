#pragma once

#include <string>
#include <string_view>

namespace Brevant::Common::Utility {

// Turns a logical content name into the file name under which the content server and the device's
// content folder keep it: the name's UTF-8 bytes combined with a 16-byte key, repeated over the name,
// by exclusive-or, written as lower-case hexadecimal. The key is the build setting
// "content.file_name_key" and must be the one the content server names its files with.
class Crypto {
public:
    // Throws std::runtime_error when the key setting is missing or not 16 bytes long.
    static std::string Encrypto(std::string_view value);

    static constexpr const char* KeySetting = "content.file_name_key";
    static constexpr size_t KeyLength = 16;
};

}  // namespace Brevant::Common::Utility
