/*
 * Holds the linked account's token and secret as sealed text and turns them back into clear text
 * on request. Setters encrypt the value, append a MAC and store mark plus Base64; getters go
 * through revealKept, which calls reveal only when the stored text has changed. Reading also
 * accepts an encrypted form without a MAC and plain text without a mark, and BeforeSave brings
 * both into the sealed form. Text that fails to open reads as empty, so the account then counts as
 * unlinked.
 */
#include "player/prefs/TwitterAccessToken.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <span>
#include <string_view>
#include <vector>

#include <openssl/crypto.h>

#include "engine/core/Session.h"
#include "foundation/data/Base64.h"
#include "foundation/data/BasicCrypto.h"
#include "foundation/log/Debug.h"
#include "network/wire/HmacSha256.h"
#include "platform/keystore/SecureKeyStore.h"

namespace Brevant::App::ClientData::Prefs {
namespace {

struct LinkedAccount {
    TwitterAccessToken token;
};

using Solvane::Crypto::BasicCrypto;

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMacLength = 32;

Bytes protectionKey() {
    return Platform::SecureKeyStore::Get().GetOrCreateKey(TwitterAccessToken::KeyName,
                                                          BasicCrypto::kKeyLength);
}

// The MAC covers the mark too, so a sealed text cannot be passed off as another form.
Bytes sealOf(std::span<const std::uint8_t> encrypted) {
    // The MAC has its own key, separate from the encryption key. Both protect and unseal compute
    // it here, so a change to the covered bytes makes seals already stored fail.
    const Bytes key = Platform::SecureKeyStore::Get().GetOrCreateKey(TwitterAccessToken::MacKeyName, kMacLength);
    const std::string_view mark(TwitterAccessToken::ProtectedMark);
    Bytes covered(mark.begin(), mark.end());
    covered.insert(covered.end(), encrypted.begin(), encrypted.end());
    return Solvane::Crypto::HmacSha256(key).ComputeHash(covered);
}

bool isSealed(std::string_view stored) {
    return stored.starts_with(TwitterAccessToken::ProtectedMark);
}

bool isUnsealed(std::string_view stored) {
    return stored.starts_with(TwitterAccessToken::UnsealedMark);
}

Bytes afterMark(std::string_view stored, std::string_view mark) {
    // The caller must have checked the mark first, since only its length is cut off.
    return Solvane::Base64::Decode(stored.substr(mark.size()));
}

// The encrypted text of a sealed one whose MAC holds; throws otherwise.
Bytes unseal(std::string_view stored) {
    Bytes sealed = afterMark(stored, TwitterAccessToken::ProtectedMark);
    // Without this check the unsigned subtraction below would wrap around for a text shorter than
    // the MAC.
    if (sealed.size() < kMacLength) {
        throw std::runtime_error("sealed text too short");
    }
    const std::span<const std::uint8_t> encrypted(sealed.data(), sealed.size() - kMacLength);
    const Bytes expected = sealOf(encrypted);
    // Compared before anything is decrypted, and in a time that does not depend on where the bytes
    // differ.
    if (CRYPTO_memcmp(expected.data(), sealed.data() + encrypted.size(), kMacLength) != 0) {
        throw std::runtime_error("seal does not hold");
    }
    // Drops the trailing MAC: 80 sealed bytes leave 48 encrypted ones. It must follow the
    // comparison, which still reads those last 32 bytes.
    sealed.resize(encrypted.size());
    return sealed;
}

}  // namespace

TwitterAccessToken& TwitterAccessToken::Linked() {
    return Engine::Session::Current().Get<LinkedAccount>().token;
}

void TwitterAccessToken::SetDefault() {
    token_.clear();
    tokenSecret_.clear();
    UserId.clear();
    ScreenName.clear();
}

std::string TwitterAccessToken::Token() const {
    return revealKept(token_, tokenRevealed_);
}

void TwitterAccessToken::SetToken(const std::string& token) {
    token_ = protect(token);
}

std::string TwitterAccessToken::TokenSecret() const {
    return revealKept(tokenSecret_, tokenSecretRevealed_);
}

void TwitterAccessToken::SetTokenSecret(const std::string& tokenSecret) {
    tokenSecret_ = protect(tokenSecret);
}

bool TwitterAccessToken::IsNullOrEmpty() const {
    return UserId.empty() || ScreenName.empty() || Token().empty() || TokenSecret().empty();
}

Social::SNS::Twitter::AccessTokenResponse TwitterAccessToken::GetResponse() const {
    return {Token(), TokenSecret(), UserId, ScreenName};
}

void TwitterAccessToken::BeforeSave() {
    // Sealed text stays as it is, even when it cannot be read; any other form is revealed and
    // sealed anew.
    if (!isSealed(token_)) {
        token_ = protect(Token());
    }
    if (!isSealed(tokenSecret_)) {
        tokenSecret_ = protect(TokenSecret());
    }
}

std::string TwitterAccessToken::protect(const std::string& clear) {
    // An empty value stays empty without a mark, so clearing a token needs no key.
    if (clear.empty()) {
        return {};
    }
    const Bytes key = protectionKey();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(clear.data()),
                                              clear.size());
    Bytes sealed = BasicCrypto::Encrypt(std::span<const std::uint8_t>(key), bytes);
    // The MAC is taken over the encrypted bytes and appended last, the layout unseal takes apart.
    const Bytes mac = sealOf(sealed);
    sealed.insert(sealed.end(), mac.begin(), mac.end());
    return ProtectedMark + Solvane::Base64::Encode(sealed);
}

const std::string& TwitterAccessToken::revealKept(const std::string& stored, std::optional<Revealed>& kept) {
    // The stored text serves as the cache key, so a new or cleared token is noticed without
    // resetting the cache. A failed reveal is kept as empty too, so the error is not logged again
    // on every read.
    if (!kept || kept->stored != stored) {
        kept = Revealed{stored, reveal(stored)};
    }
    return kept->clear;
}

std::string TwitterAccessToken::reveal(const std::string& stored) {
    const bool sealed = isSealed(stored);
    // Text without either mark is taken as clear text.
    if (!sealed && !isUnsealed(stored)) {
        return stored;
    }
    try {
        const Bytes encrypted = sealed ? unseal(stored) : afterMark(stored, UnsealedMark);
        const Bytes key = protectionKey();
        const Bytes clear =
            BasicCrypto::Decrypt(std::span<const std::uint8_t>(key), std::span<const std::uint8_t>(encrypted));
        return std::string(clear.begin(), clear.end());
    } catch (const std::exception&) {
        // The text itself is never logged: it is the secret.
        Debug::LogError(
            "a stored social-network token cannot be read any more; the account reads as unlinked");
        return {};
    }
}

}  // namespace Brevant::App::ClientData::Prefs
