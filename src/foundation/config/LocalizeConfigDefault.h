#pragma once

#include "foundation/config/ILocalizeConfig.h"

namespace Solvane::Localize {

// The library's own configuration: Japanese catalogs of the domain "messages" below the persistent
// folder's "locales".
class LocalizeConfigDefault : public ILocalizeConfig {
public:
    const CultureInfo& GetDefaultLanguageCulture() override;
    std::string GetDefaultMessageCatalogDirectoryPath() override;
    std::string GetDefaultMessageCatalogDomainName() override;
};

}  // namespace Solvane::Localize
