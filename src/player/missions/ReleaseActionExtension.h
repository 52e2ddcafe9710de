#pragma once

#include <string>

#include "player/missions/MissionWraper.h"

namespace Brevant::App::ClientData::Mission {

// What opens a mission, for the popup that announces newly opened secret missions.
class ReleaseActionExtension {
public:
    // Empty for no record and for a record without release requirements.
    static std::string GetReleaseRequirements(const MissionWraper* record) {
        const MissionWraper::ReleaseAction* release = record ? record->ReleaseRequirements() : nullptr;
        return release ? release->GetMessage(record->StageId()) : std::string();
    }
};

}  // namespace Brevant::App::ClientData::Mission
