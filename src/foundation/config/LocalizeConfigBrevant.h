#pragma once

#include "foundation/config/ILocalizeConfig.h"

namespace Brevant::Localizer {

// The game's catalog folders: the catalogs shipped in the streaming-assets folder while the title and
// loading screens run (the content is not downloaded yet), the downloaded ones everywhere else. The
// folder is decided when a catalog is created, by the scene active at that moment. The language comes
// from the subclass.
class LocalizeConfigBrevant : public Solvane::Localize::ILocalizeConfig {
public:
    std::string GetDefaultMessageCatalogDirectoryPath() override;
    std::string GetDefaultMessageCatalogDomainName() override;
};

}  // namespace Brevant::Localizer
