#include "scenes/social/twitter/TwitterAPI.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Base64.h"
#include "engine/core/SecureRandom.h"
#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/web/UrlParts.h"
#include "foundation/text/UrlString.h"
#include "network/wire/HmacSha1.h"

namespace Brevant::Social::SNS {
namespace {

using Solvane::Http::Util::EncodingUtility::UrlString;

struct Seams {
    Twitter::API::OAuthConsumerSource consumer;
    Twitter::API::AuthReturn authReturn;
    std::function<std::uint32_t()> nonce;
    std::function<double()> clock;
};

Seams& seams() {
    return Engine::Session::Current().Get<Seams>();
}

Twitter::API::OAuthConsumer consumer() {
    const auto& source = seams().consumer;
    return source ? source() : Twitter::API::OAuthConsumer{};
}

std::string onHost(const char* setting, std::string_view path) {
    return "https://" + Engine::Settings::Get(setting) + std::string(path);
}

std::string apiUrl(std::string_view path) {
    return onHost(Twitter::API::ApiHostSetting, path);
}

// Uniform over [NonceMin, NonceEnd): 31 random bits, drawn again in the rare case they fall past the range.
std::uint32_t secureNonce() {
    constexpr std::uint32_t span = Twitter::API::NonceEnd - Twitter::API::NonceMin;
    for (;;) {
        const auto bytes = Engine::SecureRandom::Bytes(4);
        std::uint32_t value = 0;
        for (const auto byte : bytes) {
            value = (value << 8) | byte;
        }
        value &= 0x7fffffffu;
        if (value < span) {
            return Twitter::API::NonceMin + value;
        }
    }
}

double deviceClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool isIn(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

const std::vector<std::string> Twitter::API::OAuthParametersToIncludeInHeader = {
    "oauth_version",      "oauth_nonce", "oauth_timestamp", "oauth_signature_method",
    "oauth_consumer_key", "oauth_token", "oauth_verifier"};
const std::vector<std::string> Twitter::API::SecretParameters = {"oauth_consumer_secret",
                                                                 "oauth_token_secret", "oauth_signature"};

std::string Twitter::API::OAuthBaseUrl() {
    return apiUrl("/oauth/");
}
std::string Twitter::API::RequestTokenURL() {
    return OAuthBaseUrl() + "request_token";
}
std::string Twitter::API::AuthorizationURL() {
    return OAuthBaseUrl() + "authorize?oauth_token={0}";
}
std::string Twitter::API::AccessTokenURL() {
    return OAuthBaseUrl() + "access_token";
}
std::string Twitter::API::PostTweetURL() {
    return apiUrl("/1.1/statuses/update.json");
}
std::string Twitter::API::UploadMediaURL() {
    return onHost(UploadHostSetting, "/1.1/media/upload.json");
}
std::string Twitter::API::SendDirectMessageURL() {
    return apiUrl("/1.1/direct_messages/new.json");
}
std::string Twitter::API::SendFollowRequestURL() {
    return apiUrl("/1.1/friendships/create.json");
}
std::string Twitter::API::GetUserProfileURL() {
    return apiUrl("/1.1/users/lookup.json");
}
std::string Twitter::API::GetUserTimelineURL() {
    return apiUrl("/1.1/statuses/user_timeline.json");
}
std::string Twitter::API::GetFriendsURL() {
    return apiUrl("/1.1/followers/list.json");
}

std::string Twitter::API::ConsumerKey() {
    return consumer().ApiKey;
}
std::string Twitter::API::ConsumerSecret() {
    return consumer().ApiSecret;
}
std::string Twitter::API::OAuthCallbackUrl() {
    return consumer().CallbackUrl;
}

void Twitter::API::SetOAuthConsumerSource(OAuthConsumerSource source) {
    seams().consumer = std::move(source);
}
void Twitter::API::SetAuthReturn(AuthReturn authReturn) {
    seams().authReturn = std::move(authReturn);
}
Twitter::API::AuthReturn Twitter::API::currentAuthReturn() {
    return seams().authReturn;
}
void Twitter::API::SetNonceDraw(std::function<std::uint32_t()> draw) {
    seams().nonce = std::move(draw);
}
void Twitter::API::SetClock(std::function<double()> clock) {
    seams().clock = std::move(clock);
}

void Twitter::API::addDefaultOAuthParams(OAuthParameters& parameters) {
    const OAuthConsumer app = consumer();
    parameters.Set("oauth_version", "1.0");
    parameters.Set("oauth_nonce", generateNonce());
    parameters.Set("oauth_timestamp", generateTimeStamp());
    parameters.Set("oauth_signature_method", "HMAC-SHA1");
    parameters.Set("oauth_consumer_key", app.ApiKey);
    parameters.Set("oauth_consumer_secret", app.ApiSecret);
}

std::string Twitter::API::getHeaderWithAccessToken(const std::string& method, const std::string& url,
                                                   const OAuthParameters& own,
                                                   const AccessTokenResponse& credentials) {
    OAuthParameters parameters = own;
    addDefaultOAuthParams(parameters);
    parameters.Set("oauth_token", credentials.Token);
    parameters.Set("oauth_token_secret", credentials.TokenSecret);
    return getFinalOAuthHeader(method, url, std::move(parameters));
}

std::string Twitter::API::getFinalOAuthHeader(const std::string& method, const std::string& url,
                                              OAuthParameters parameters) {
    const std::string signature = generateSignature(method, url, parameters);
    parameters.Set("oauth_signature", signature);
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& [name, value] : parameters.Entries()) {
        if (isIn(OAuthParametersToIncludeInHeader, name)) {
            items.emplace_back(encodeUrl(name), encodeUrl(value));
        }
    }
    std::sort(items.begin(), items.end());
    std::string header = "OAuth realm=\"Twitter API\"";
    for (const auto& [name, value] : items) {
        header += "," + name + "=\"" + value + "\"";
    }
    return header + ",oauth_signature=\"" + encodeUrl(signature) + "\"";
}

std::string Twitter::API::signatureBaseString(const std::string& method, const std::string& url,
                                              const OAuthParameters& parameters) {
    return method + "&" + encodeUrl(normalizeUrl(url)) + "&" + encodeUrl(encodeUrl(parameters));
}

std::string Twitter::API::signingKey(const OAuthParameters& parameters) {
    std::string key = encodeUrl(parameters.Find("oauth_consumer_secret").value_or("")) + "&";
    if (auto tokenSecret = parameters.Find("oauth_token_secret")) {
        key += encodeUrl(*tokenSecret);
    }
    return key;
}

std::string Twitter::API::generateSignature(const std::string& method, const std::string& url,
                                            const OAuthParameters& parameters) {
    const std::string key = signingKey(parameters);
    const std::string base = signatureBaseString(method, url, parameters);
    Solvane::Crypto::HmacSha1 hmac(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
    return Engine::Base64::Encode(
        hmac.ComputeHash(std::span(reinterpret_cast<const std::uint8_t*>(base.data()), base.size())));
}

std::string Twitter::API::generateNonce() {
    const auto& draw = seams().nonce;
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(draw ? draw() : secureNonce()));
    return text;
}

std::string Twitter::API::generateTimeStamp() {
    const auto& clock = seams().clock;
    // nearbyint follows the default rounding mode: an exact half goes to the even neighbour.
    return std::to_string(static_cast<long long>(std::nearbyint(clock ? clock() : deviceClock())));
}

std::string Twitter::API::encodeUrl(std::string_view text) {
    return UrlString::EscapeDataString(text);
}

std::string Twitter::API::encodeUrl(const OAuthParameters& parameters) {
    std::vector<std::pair<std::string, std::string>> signed_;
    for (const auto& entry : parameters.Entries()) {
        if (!isIn(SecretParameters, entry.first)) {
            signed_.push_back(entry);
        }
    }
    std::sort(signed_.begin(), signed_.end());
    std::string text;
    for (const auto& [name, value] : signed_) {
        text += (text.empty() ? "" : "&") + encodeUrl(name) + "=" + encodeUrl(value);
    }
    return text;
}

std::string Twitter::API::normalizeUrl(const std::string& url) {
    const auto parts = Engine::UrlParts::Parse(url);
    if (!parts) {
        return UrlString::WithoutQuery(url);
    }
    const bool defaultPort =
        (parts->scheme == "http" && parts->port == 80) || (parts->scheme == "https" && parts->port == 443);
    return parts->scheme + "://" + parts->host + (defaultPort ? "" : ":" + std::to_string(parts->port)) +
           parts->path;
}

std::string Twitter::API::buildUrl(const std::string& url, const OAuthParameters& parameters) {
    UrlString::Parameters query;
    for (const auto& [name, value] : parameters.Entries()) {
        query.emplace_back(name, value);
    }
    return UrlString::Create(url, query);
}

}  // namespace Brevant::Social::SNS
