/*
 * Parses the address once, at construction, and throws if that fails, so the getters read stored
 * parts and need no check.
 */
#include "network/url/RemoteUrl.h"

#include <stdexcept>

namespace Solvane::Http {
namespace {

Engine::UrlParts parse(const std::string& absoluteUrl) {
    auto parts = Engine::UrlParts::Parse(absoluteUrl);
    if (!parts) {
        throw std::invalid_argument("not an absolute address");
    }
    return *parts;
}

}  // namespace

RemoteUrl::RemoteUrl(const std::string& absoluteUrl) : uri_(parse(absoluteUrl)) {}

}  // namespace Solvane::Http
