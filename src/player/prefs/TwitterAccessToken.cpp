#include "player/prefs/TwitterAccessToken.h"

#include <cstdint>
#include <exception>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Session.h"
#include "foundation/data/Base64.h"
#include "foundation/data/BasicCrypto.h"
#include "foundation/log/Debug.h"
#include "platform/keystore/SecureKeyStore.h"

namespace Brevant::App::ClientData::Prefs {
namespace {

struct LinkedAccount {
    TwitterAccessToken token;
};

using Solvane::Crypto::BasicCrypto;

std::vector<std::uint8_t> protectionKey() {
    return Platform::SecureKeyStore::Get().GetOrCreateKey(TwitterAccessToken::KeyName,
                                                          BasicCrypto::kKeyLength);
}

bool isProtected(std::string_view stored) {
    return stored.starts_with(TwitterAccessToken::ProtectedMark);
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
    return reveal(token_);
}

void TwitterAccessToken::SetToken(const std::string& token) {
    token_ = protect(token);
}

std::string TwitterAccessToken::TokenSecret() const {
    return reveal(tokenSecret_);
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
    if (!token_.empty() && !isProtected(token_)) {
        token_ = protect(token_);
    }
    if (!tokenSecret_.empty() && !isProtected(tokenSecret_)) {
        tokenSecret_ = protect(tokenSecret_);
    }
}

std::string TwitterAccessToken::protect(const std::string& clear) {
    if (clear.empty()) {
        return {};
    }
    const std::vector<std::uint8_t> key = protectionKey();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(clear.data()),
                                              clear.size());
    return ProtectedMark +
           Solvane::Base64::Encode(BasicCrypto::Encrypt(std::span<const std::uint8_t>(key), bytes));
}

std::string TwitterAccessToken::reveal(const std::string& stored) {
    if (!isProtected(stored)) {
        return stored;
    }
    try {
        const std::vector<std::uint8_t> key = protectionKey();
        const std::vector<std::uint8_t> sealed =
            Solvane::Base64::Decode(std::string_view(stored).substr(std::string_view(ProtectedMark).size()));
        const std::vector<std::uint8_t> clear =
            BasicCrypto::Decrypt(std::span<const std::uint8_t>(key), std::span<const std::uint8_t>(sealed));
        return std::string(clear.begin(), clear.end());
    } catch (const std::exception&) {
        // The text itself is never logged: it is the secret.
        Debug::LogError(
            "a stored social-network token cannot be read any more; the account reads as unlinked");
        return {};
    }
}

}  // namespace Brevant::App::ClientData::Prefs
