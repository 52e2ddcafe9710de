#include "foundation/LocalizeConfigDefault.h"

#include "engine/ApplicationFolders.h"

namespace Solvane::Localize {

const CultureInfo& LocalizeConfigDefault::GetDefaultLanguageCulture() {
    return CultureInfo::Get("ja");
}

std::string LocalizeConfigDefault::GetDefaultMessageCatalogDirectoryPath() {
    return Engine::ApplicationFolders::PersistentDataPath() + "/locales";
}

std::string LocalizeConfigDefault::GetDefaultMessageCatalogDomainName() {
    return "messages";
}

}  // namespace Solvane::Localize
