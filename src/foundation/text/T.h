#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/text/MessageCatalog.h"

namespace Solvane::Localize {

// The message catalog of one domain in the current language, kept in a cache per domain for the rest of
// the run unless cleared. Catalog files lie in the usual locale layout below a directory:
// <directory>/<locale>/LC_MESSAGES/<domain>.mo, where the locale is tried as ja_JP, ja-JP, then ja.
// Main thread only.
class T : public MessageCatalog {
public:
    // Throws std::runtime_error when no catalog file is found and MoFormatError when it is damaged.
    T(const std::string& domain, const std::string& path);

    // The catalog of the configured domain.
    static std::shared_ptr<T> Get();
    // The catalog of a domain; created from the configured directory when it is not cached yet.
    static std::shared_ptr<T> Get(const std::string& nameSpace);
    // The cached catalog of a domain, or a new one from catalogPath. A damaged catalog file is logged
    // and the domain gets an empty catalog, so that screens show their labels rather than failing.
    static std::shared_ptr<T> Get(const std::string& catalogPath, const std::string& nameSpace);

    static void ClearAllCatalogs();
    static void ClearCatalog(const std::string& nameSpace);
    static void ClearCatalog();

private:
    explicit T(MessageCatalog catalog) : MessageCatalog(std::move(catalog)) {}

    static std::map<std::string, std::shared_ptr<T>>& cacheTable();
};

}  // namespace Solvane::Localize
