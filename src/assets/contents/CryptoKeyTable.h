#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brevant::Core::Manager {

// The file store's keys: a file's local path to the key its bytes are encrypted under, in the order the
// paths were first given a key, and the text of the key file that keeps them, one "<local path>
// <key>\n" line each. A key never holds a space or a line break, a path may hold spaces.
class CryptoKeyTable {
public:
    static constexpr std::size_t KeyLength = 16;
    // Printable ASCII without the space, the double quote and either slash: 91 characters.
    static constexpr std::string_view KeyCharacters =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&'()*+,-.:;<=>?@[]^_`{|}~";

    // KeyLength characters, each drawn uniformly from KeyCharacters with the system's cryptographic
    // generator. Throws std::runtime_error when the generator has nothing to give.
    static std::string NewKey();

    // Each non-empty line split at its last space; a line without one is skipped.
    static CryptoKeyTable FromText(std::string_view text);
    std::string ToText() const;

    std::optional<std::string> Find(std::string_view localPath) const;
    // A path that has a key keeps its place in the order.
    void Set(std::string_view localPath, std::string key);
    void Remove(std::string_view localPath);
    std::size_t Count() const { return entries.size(); }

private:
    std::vector<std::pair<std::string, std::string>>::iterator find(std::string_view localPath);

    std::vector<std::pair<std::string, std::string>> entries;
};

}  // namespace Brevant::Core::Manager
