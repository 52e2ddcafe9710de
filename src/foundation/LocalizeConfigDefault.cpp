/*
 * Supplies fixed localization defaults: Japanese, the "messages" domain and a catalog folder under
 * the persistent data path.
 */
#include "foundation/LocalizeConfigDefault.h"

#include "foundation/ApplicationVariables.h"

namespace Solvane::Localize {

const CultureInfo& LocalizeConfigDefault::GetDefaultLanguageCulture() {
    return CultureInfo::Get("ja");
}

// The first call may read the application's folders, through ApplicationVariables.
std::string LocalizeConfigDefault::GetDefaultMessageCatalogDirectoryPath() {
    return Common::ApplicationVariables::persistentDataPath() + "/locales";
}

std::string LocalizeConfigDefault::GetDefaultMessageCatalogDomainName() {
    return "messages";
}

}  // namespace Solvane::Localize
