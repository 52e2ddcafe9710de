/*
 * Builds addresses in two steps: the base and relative parts are joined with one slash, then a
 * query is attached. Join takes a query that is already encoded and adds it as it stands, while
 * Create takes pairs and escapes them itself. The work is done on plain text, looking only at the
 * marks where two parts meet and at whether a "?" occurs, and no state is kept.
 */
#include "foundation/text/UrlString.h"

#include <stdexcept>

namespace Solvane::Http::Util::EncodingUtility {
namespace {

bool startsWith(std::string_view text, char c) {
    return !text.empty() && text.front() == c;
}
bool endsWith(std::string_view text, char c) {
    return !text.empty() && text.back() == c;
}

// Text made up only of marks becomes empty.
std::string_view trimQueryMarks(std::string_view param) {
    const std::size_t start = param.find_first_not_of("?&");
    return start == std::string_view::npos ? std::string_view() : param.substr(start);
}

std::string joinPaths(std::string_view base, std::string_view rel) {
    if (base.empty()) {
        if (rel.empty()) {
            throw std::invalid_argument("either baseString or relString should be set");
        }
        return std::string(rel);
    }
    if (rel.empty()) {
        return std::string(base);
    }
    const bool baseSlash = endsWith(base, '/');
    const bool relSlash = startsWith(rel, '/');
    // All trailing slashes of the base go and the relative part keeps its own: "a//" and "/b" give
    // "a/b". A base of nothing but slashes becomes empty, so "/" and "/b" give "/b".
    if (baseSlash && relSlash) {
        const std::size_t end = base.find_last_not_of('/');
        base = end == std::string_view::npos ? std::string_view() : base.substr(0, end + 1);
        return std::string(base) + std::string(rel);
    }
    if (baseSlash || relSlash) {
        return std::string(base) + std::string(rel);
    }
    return std::string(base) + "/" + std::string(rel);
}

// Picks the separator from how the address ends and how the query begins, so that "?" opens the
// query and "&" continues it.
std::string appendQuery(std::string result, std::string_view param) {
    if (param.empty()) {
        return result;
    }
    // The question mark is already there: "a?" and "?x=1" give "a?x=1".
    if (endsWith(result, '?')) {
        return result + std::string(startsWith(param, '?') ? trimQueryMarks(param) : param);
    }
    if (result.find('?') != std::string::npos) {
        if (endsWith(result, '&')) {
            const bool marked = startsWith(param, '&') || startsWith(param, '?');
            return result + std::string(marked ? trimQueryMarks(param) : param);
        }
        // The leading "&" serves as the separator itself.
        if (startsWith(param, '&')) {
            return result + std::string(param);
        }
        // The address already has a query, so a leading "?" is replaced: "a?x=1" and "?y=2" give
        // "a?x=1&y=2".
        return result + "&" + std::string(trimQueryMarks(param));
    }
    if (startsWith(param, '?')) {
        return result + std::string(param);
    }
    return result + "?" + std::string(trimQueryMarks(param));
}

std::string withParameters(std::string url, const UrlString::Parameters& parameters) {
    if (parameters.empty()) {
        return url;
    }
    const bool hasQuery = url.find('?') != std::string::npos;
    if (!hasQuery) {
        url += "?";
    } else if (!endsWith(url, '?') && !endsWith(url, '&')) {
        url += "&";
    }
    // Tracks pairs written rather than pairs visited, so a skipped pair leaves no stray "&". A
    // keyless pair followed by key "a" with value "b c" appends "a=b%20c".
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!key) {
            continue;
        }
        if (!first) {
            url += "&";
        }
        first = false;
        url += UrlString::EscapeDataString(*key) + "=";
        if (value) {
            url += UrlString::EscapeDataString(*value);
        }
    }
    return url;
}

}  // namespace

std::string UrlString::Join(std::string_view baseUrlString, std::string_view relUrlString,
                            std::string_view encodedParam) {
    return appendQuery(joinPaths(baseUrlString, relUrlString), encodedParam);
}

std::string UrlString::Create(std::string_view urlString, const Parameters& parameters) {
    if (urlString.empty()) {
        throw std::invalid_argument("uriString should not be empty");
    }
    return withParameters(std::string(urlString), parameters);
}

std::string UrlString::Create(std::string_view baseUrlString, std::string_view relUrlString,
                              const Parameters& parameters) {
    // When both parts are empty, joinPaths throws first, with its own message.
    return Create(joinPaths(baseUrlString, relUrlString), parameters);
}

std::string UrlString::EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and
        // give a wrong table index. The UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0f];
        }
    }
    return escaped;
}

std::string UrlString::WithoutQuery(std::string_view url) {
    // Without either mark the search returns npos and substr keeps the whole text.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace Solvane::Http::Util::EncodingUtility
