#include "engine/web/UrlParts.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

namespace Engine {
namespace {

std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string out(text);
    curl_free(text);
    return out;
}

std::string lowerCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<UrlParts> UrlParts::Parse(const std::string& address) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(),
                             CURLU_NON_SUPPORT_SCHEME | CURLU_URLENCODE) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = part(url.get(), CURLUPART_SCHEME);
    if (!scheme) {
        return std::nullopt;
    }
    UrlParts parts{lowerCased(*scheme), lowerCased(part(url.get(), CURLUPART_HOST).value_or("")), 0,
                   part(url.get(), CURLUPART_PATH).value_or("/")};
    if (auto port = part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)) {
        std::from_chars(port->data(), port->data() + port->size(), parts.port);
    }
    if (parts.path.empty()) {
        parts.path = "/";
    }
    if (auto query = part(url.get(), CURLUPART_QUERY)) {
        parts.query = "?" + *query;
    }
    if (!parts.host.empty()) {
        curl_url_set(url.get(), CURLUPART_HOST, parts.host.c_str(), 0);
    }
    parts.absolute = part(url.get(), CURLUPART_URL, CURLU_NO_DEFAULT_PORT).value_or(address);
    return parts;
}

}  // namespace Engine
