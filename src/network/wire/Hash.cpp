/*
 * Hashes the salt plus a text with the configured keyed algorithm and cuts the result to its
 * middle. HashString builds on HashBytes, so its text is cut twice: once as bytes, then as Base64
 * characters. Salt, key and the last string result share one session record behind one mutex,
 * which is not held while hashing.
 */
#include "network/wire/Hash.h"

#include <mutex>
#include <optional>

#include "engine/core/Session.h"
#include "foundation/data/Base64.h"
#include "foundation/data/ICryptoConfig.h"
#include "foundation/locator/DefaultContainer.h"

namespace Solvane::Crypto {
namespace {

// The text hashed last and what it gave: the payload key is asked for with every body, and hashing
// costs more than a small body's encryption.
struct LastString {
    std::string text;
    int maxLength = 0;
    std::string hashed;
};

struct HashCaches {
    std::mutex mutex;
    std::string salt;
    // Optional, so that an empty configured key still counts as loaded; an empty salt is asked for
    // again at each HashBytes call.
    std::optional<std::vector<std::uint8_t>> key;
    std::optional<LastString> last;
};

HashCaches& caches() {
    return Engine::Session::Current().Get<HashCaches>();
}

// With 32 bytes and maxLength 16, start is 8 and bytes 8 to 23 remain; HashString then cuts their
// 24 Base64 characters to those from 4 to 19.
template <class Sequence>
Sequence middle(const Sequence& whole, int maxLength) {
    const auto length = static_cast<std::size_t>(maxLength);
    if (maxLength <= 0 || length >= whole.size()) {
        return whole;
    }
    const std::size_t start = (whole.size() - length) / 2;
    return Sequence(whole.begin() + static_cast<std::ptrdiff_t>(start),
                    whole.begin() + static_cast<std::ptrdiff_t>(start + length));
}

}  // namespace

std::vector<std::uint8_t> Hash::HashBytes(std::string_view text, int maxLength) {
    auto config = Common::DefaultContainer::Resolve<ICryptoConfig>();
    std::string salt;
    std::vector<std::uint8_t> key;
    {
        HashCaches& c = caches();
        std::lock_guard lock(c.mutex);
        if (c.salt.empty()) {
            c.salt = config->HashSalt();
        }
        if (!c.key) {
            const std::string keyText = config->HashKey();
            c.key.emplace(keyText.begin(), keyText.end());
        }
        salt = c.salt;
        key = *c.key;
    }
    std::string input = salt;
    input.append(text);
    auto algorithm = config->GetHashAlgorithm(key);
    const std::vector<std::uint8_t> digest =
        algorithm->ComputeHash({reinterpret_cast<const std::uint8_t*>(input.data()), input.size()});
    return middle(digest, maxLength);
}

std::string Hash::HashString(std::string_view text, int maxLength) {
    HashCaches& c = caches();
    {
        // This lock must end before HashBytes runs, because that takes the same non-recursive
        // mutex. Two threads may therefore hash the same text at once, and the later store stays.
        std::lock_guard lock(c.mutex);
        if (c.last && c.last->text == text && c.last->maxLength == maxLength) {
            return c.last->hashed;
        }
    }
    std::string hashed = middle(Base64::Encode(HashBytes(text, maxLength)), maxLength);
    std::lock_guard lock(c.mutex);
    c.last = LastString{std::string(text), maxLength, hashed};
    return hashed;
}

}  // namespace Solvane::Crypto
