/*
 * Fixes the language and domain as constants and asks FileManager for the catalog folder on each
 * call.
 */
#include "foundation/config/LocalizeConfigDefault.h"

#include "foundation/data/FileManager.h"

namespace Solvane::Localize {

const CultureInfo& LocalizeConfigDefault::GetDefaultLanguageCulture() {
    return CultureInfo::Get("ja");
}

std::string LocalizeConfigDefault::GetDefaultMessageCatalogDirectoryPath() {
    return FileManager::FileManager::GetPersistentDataPath("locales");
}

std::string LocalizeConfigDefault::GetDefaultMessageCatalogDomainName() {
    return "messages";
}

}  // namespace Solvane::Localize
