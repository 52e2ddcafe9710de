#pragma once

#include <optional>
#include <string>

namespace Engine {

// The pieces of an absolute address that cookies and redirects are decided on. Scheme and host are
// in lower case; the port is the scheme's default when the address names none.
struct UrlParts {
    std::string scheme;
    std::string host;
    long port = 0;
    std::string path;  // "/" when the address has none

    // Absent when the text is no absolute address.
    static std::optional<UrlParts> Parse(const std::string& address);

    bool IsWeb() const { return scheme == "http" || scheme == "https"; }
    bool SameOrigin(const UrlParts& other) const {
        return scheme == other.scheme && host == other.host && port == other.port;
    }
};

}  // namespace Engine
