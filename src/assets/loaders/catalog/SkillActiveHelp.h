#pragma once

#include <string>

#include "assets/contents/ResourceDownloadManager.h"
#include "assets/loaders/LoadAtlasBase.h"

namespace Brevant::Core::Manager {

// The help pages of the members' active skills, by member id.
class SkillActiveHelp : public LoadAtlasBase {
public:
    // The content list holds the member's help package.
    bool ExistsOnServer(std::int64_t memberId) const {
        return ResourceDownloadManager::Instance().ExistsOnServer(directoryName(), assetNameOf(memberId));
    }

protected:
    std::string directoryName() const override { return "skillactivehelp"; }
    std::string assetNameFormat() const override { return "skillactivehelp{0:00000000}"; }
};

}  // namespace Brevant::Core::Manager
