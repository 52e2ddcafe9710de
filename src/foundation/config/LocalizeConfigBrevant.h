#pragma once

#include <functional>
#include <string>

#include "foundation/config/ILocalizeConfig.h"

namespace Brevant::Localizer {

// The game's catalog folders: the catalogs shipped in the streaming-assets folder while the title and
// loading screens run (the content is not downloaded yet), the downloaded ones everywhere else. The
// folder is decided when a catalog is created, by the scene active at that moment. The language comes
// from the subclass. The folder of the downloaded content is the game's to tell.
class LocalizeConfigBrevant : public Solvane::Localize::ILocalizeConfig {
public:
    using FolderSource = std::function<std::string()>;

    // Throws std::invalid_argument for a missing source.
    explicit LocalizeConfigBrevant(FolderSource downloadedContentFolder);

    std::string GetDefaultMessageCatalogDirectoryPath() override;
    std::string GetDefaultMessageCatalogDomainName() override;

private:
    FolderSource downloadedContentFolder_;
};

}  // namespace Brevant::Localizer
