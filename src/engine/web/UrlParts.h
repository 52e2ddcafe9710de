#pragma once

#include <optional>
#include <string>

namespace Engine {

// The pieces of an absolute address (RFC 3986) that cookies, redirects and the game's address objects
// are decided on. Scheme and host are in lower case; the port is the scheme's default when the address
// names none. Schemes the transfer library does not speak parse too; callers test IsWeb.
struct UrlParts {
    std::string scheme;
    std::string host;
    long port = 0;
    std::string path;   // "/" when the address has none
    std::string query;  // with its leading "?"; empty when the address has none
    // The whole address in its normal form: scheme and host in lower case, no default port, dot
    // segments resolved, blanks and other characters an address cannot hold percent-encoded.
    std::string absolute;

    // Absent when the text is no absolute address.
    static std::optional<UrlParts> Parse(const std::string& address);

    bool IsWeb() const { return scheme == "http" || scheme == "https"; }
    bool SameOrigin(const UrlParts& other) const {
        return scheme == other.scheme && host == other.host && port == other.port;
    }
};

}  // namespace Engine
