#pragma once

#include <cstdint>
#include <string>

#include "foundation/defines/GameDefine.h"

namespace Brevant::Scenes::Home {

// A cell of the mission wheel: one stage, for the normal or the extra missions.
class PageHomeMissionListPrefab {
public:
    struct ClassData {
        std::string Title;
        // The end of the stage's season, as text.
        std::string Limit;
        std::int32_t MissionNum = 0;
        std::int32_t MissionMax = 0;
        std::int32_t ImageId = 0;
        bool IsNew = true;
        Define::GameDefine::Group MusicGroup = Define::GameDefine::Group::Unknown;
        bool isNeedDownload = false;
        bool isLock = false;
        bool isOpen = false;
        bool isTutorial = false;
        bool isExMission = false;
        bool isCollabo = false;
        std::int32_t MissionId = 0;
    };
};

}  // namespace Brevant::Scenes::Home
