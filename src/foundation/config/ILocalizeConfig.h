#pragma once

#include <string>

#include "foundation/time/CultureInfo.h"

namespace Solvane::Localize {

// Where the message catalogs are and which language the player gets when none is stored.
class ILocalizeConfig {
public:
    virtual ~ILocalizeConfig() = default;
    virtual const CultureInfo& GetDefaultLanguageCulture() = 0;
    virtual std::string GetDefaultMessageCatalogDirectoryPath() = 0;
    virtual std::string GetDefaultMessageCatalogDomainName() = 0;
};

}  // namespace Solvane::Localize
