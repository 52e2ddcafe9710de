/*
 * Makes random file keys and keeps them in a small list that can be turned into text and back.
 * Lookups walk the list from the front, and because Set replaces the key of a known path, a path
 * is held at most once.
 */
#include "assets/contents/CryptoKeyTable.h"

#include <algorithm>

#include "engine/core/SecureRandom.h"

namespace Brevant::Core::Manager {
namespace {

// The largest multiple of the alphabet's size that a byte reaches: bytes from it up are drawn again,
// so that every character is equally likely.
constexpr unsigned kAcceptedBytes =
    256 / CryptoKeyTable::KeyCharacters.size() * CryptoKeyTable::KeyCharacters.size();

}  // namespace

std::string CryptoKeyTable::NewKey() {
    std::string key;
    key.reserve(KeyLength);
    while (key.size() < KeyLength) {
        // A round draws 32 bytes for 16 characters. About 23 of them are accepted on average, so
        // one round is usually enough and the outer loop covers the rest.
        for (std::uint8_t byte : Engine::SecureRandom::Bytes(KeyLength * 2)) {
            // With 91 characters the limit is 256 / 91 * 91 = 182. Without it the bytes 182 to 255
            // would give the first 74 characters a third chance against two for the others.
            if (byte < kAcceptedBytes && key.size() < KeyLength) {
                key += KeyCharacters[byte % KeyCharacters.size()];
            }
        }
    }
    return key;
}

CryptoKeyTable CryptoKeyTable::FromText(std::string_view text) {
    CryptoKeyTable table;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        // The clamp matters for a last line without a line break, where end + 1 would lie past the
        // text.
        text.remove_prefix(std::min(end + 1, text.size()));
        // The last space is the separator because a path may hold spaces: "my file K1" gives the
        // path "my file" and the key "K1".
        const std::size_t space = line.rfind(' ');
        if (space != std::string_view::npos) {
            table.Set(line.substr(0, space), std::string(line.substr(space + 1)));
        }
    }
    return table;
}

std::string CryptoKeyTable::ToText() const {
    std::string text;
    for (const auto& [localPath, key] : entries) {
        text.append(localPath).append(1, ' ').append(key).append(1, '\n');
    }
    return text;
}

// Returns a copy of the key, which stays valid when the table is changed afterwards.
std::optional<std::string> CryptoKeyTable::Find(std::string_view localPath) const {
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == localPath; });
    return found == entries.end() ? std::nullopt : std::optional(found->second);
}

void CryptoKeyTable::Set(std::string_view localPath, std::string key) {
    auto found = find(localPath);
    if (found != entries.end()) {
        found->second = std::move(key);
    } else {
        entries.emplace_back(std::string(localPath), std::move(key));
    }
}

void CryptoKeyTable::Remove(std::string_view localPath) {
    auto found = find(localPath);
    if (found != entries.end()) {
        entries.erase(found);
    }
}

// The iterator is good only until the next insertion or removal, since the entries lie in a
// vector.
std::vector<std::pair<std::string, std::string>>::iterator CryptoKeyTable::find(std::string_view localPath) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == localPath; });
}

}  // namespace Brevant::Core::Manager
