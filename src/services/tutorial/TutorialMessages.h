#pragma once

#include <cstdint>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"

// The tutorial progress the server keeps for the player.

namespace Brevant::Data::TypeMap::Tutorial {

struct GetUserTutorialDataRes : AppResBase {
    struct GetTutorialData {
        std::int32_t process = -1;  // the step reached
        bool isClear = false;       // the tutorial is finished
        bool isStageClear = false;  // its puzzle stage is cleared

        SOLVANE_RECORD(GetTutorialData, process, isClear, isStageClear)
    };

    GetTutorialData getUserTutorialData;

    SOLVANE_RECORD(GetUserTutorialDataRes, getUserTutorialData)
};

struct UpdateUserTutorialDataReq {
    std::int32_t process = 0;
    bool isClear = false;

    SOLVANE_RECORD(UpdateUserTutorialDataReq, process, isClear)
};

struct UpdateUserTutorialDataRes : AppResBase {
    bool updateUserTutorialData = false;  // whether the server took the progress

    SOLVANE_RECORD(UpdateUserTutorialDataRes, updateUserTutorialData)
};

}  // namespace Brevant::Data::TypeMap::Tutorial
