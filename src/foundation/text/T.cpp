/*
 * Finds, loads and caches the message catalog of a domain for the current language. A lookup goes
 * from the cache to the configured directory, then through the locale folders to the file. The
 * cache belongs to the current session and is keyed by domain alone, so a cached catalog keeps the
 * language and directory it was loaded with until it is cleared.
 */
#include "foundation/text/T.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Session.h"
#include "foundation/config/LocalizeConfigManager.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizedManager.h"
#include "foundation/text/MoFormatError.h"

namespace Solvane::Localize {
namespace {

// std::unique drops only neighbouring duplicates, which is enough here: a name without a hyphen,
// such as "ja", makes all three entries equal and leaves one.
std::vector<std::string> localeNames(const std::string& cultureName) {
    std::string underscored = cultureName;
    std::replace(underscored.begin(), underscored.end(), '-', '_');
    std::vector<std::string> names = {underscored, cultureName};
    std::string language = cultureName.substr(0, cultureName.find('-'));
    names.push_back(language);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::filesystem::path findCatalogFile(const std::string& domain, const std::string& path) {
    for (const std::string& locale : localeNames(LocalizedManager::GetCurrentLanguageCulture().name)) {
        std::filesystem::path candidate =
            std::filesystem::path(path) / locale / "LC_MESSAGES" / (domain + ".mo");
        // With an error code, a path that cannot be examined counts as no match and the next
        // locale is tried instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    throw std::runtime_error(
        CompositeFormat::Format("Can not find MO file name in locale directory \"{0}\".", path));
}

struct CatalogCache {
    std::map<std::string, std::shared_ptr<T>> catalogs;
};

}  // namespace

std::map<std::string, std::shared_ptr<T>>& T::cacheTable() {
    return Engine::Session::Current().Get<CatalogCache>().catalogs;
}

T::T(const std::string& domain, const std::string& path)
    : MessageCatalog(MessageCatalog::FromFile(findCatalogFile(domain, path))) {}

std::shared_ptr<T> T::Get() {
    return Get(LocalizeConfigManager::GetConfig()->GetDefaultMessageCatalogDomainName());
}

std::shared_ptr<T> T::Get(const std::string& nameSpace) {
    auto cached = cacheTable().find(nameSpace);
    if (cached != cacheTable().end()) {
        return cached->second;
    }
    return Get(LocalizeConfigManager::GetConfig()->GetDefaultMessageCatalogDirectoryPath(), nameSpace);
}

// On a cache hit catalogPath is not used.
std::shared_ptr<T> T::Get(const std::string& catalogPath, const std::string& nameSpace) {
    auto cached = cacheTable().find(nameSpace);
    if (cached != cacheTable().end()) {
        return cached->second;
    }
    std::shared_ptr<T> catalog;
    try {
        catalog = std::make_shared<T>(nameSpace, catalogPath);
    } catch (const MoFormatError& error) {
        Debug::LogError(error.what());
        // Uses new because this constructor is private and std::make_shared cannot reach it.
        catalog = std::shared_ptr<T>(new T(MessageCatalog()));
    }
    cacheTable().emplace(nameSpace, catalog);
    return catalog;
}

void T::ClearAllCatalogs() {
    cacheTable().clear();
}

// Drops only the cache's reference; callers that still hold the catalog keep using it.
void T::ClearCatalog(const std::string& nameSpace) {
    cacheTable().erase(nameSpace);
}

void T::ClearCatalog() {
    ClearCatalog(LocalizeConfigManager::GetConfig()->GetDefaultMessageCatalogDomainName());
}

}  // namespace Solvane::Localize
