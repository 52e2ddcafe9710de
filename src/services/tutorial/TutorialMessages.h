#pragma once

#include <cstdint>
#include <optional>

#include "foundation/records/Record.h"
#include "services/AppResBase.h"

namespace Brevant::Data::TypeMap::Tutorial {

// The beginner tutorial's progress as the server keeps it. At namespace scope, not nested in its answer,
// so that the answer's optional member sees a complete, default-constructible type.
struct TutorialProgressData {
    std::int32_t process = 0;   // the step reached, a tutorial step value
    bool isClear = false;       // the beginner tutorial is finished
    bool isStageClear = false;  // the tutorial mission stage is cleared

    SOLVANE_RECORD(TutorialProgressData, process, isClear, isStageClear)
};

// The read takes the empty request.
struct GetUserTutorialDataRes : AppResBase {
    using GetTutorialData = TutorialProgressData;

    std::optional<GetTutorialData> getUserTutorialData;

    SOLVANE_RECORD(GetUserTutorialDataRes, getUserTutorialData)
};

struct UpdateUserTutorialDataReq {
    std::int32_t process = 0;
    std::int32_t isClear = 0;  // 1 when the tutorial is finished

    SOLVANE_RECORD(UpdateUserTutorialDataReq, process, isClear)
};

struct UpdateUserTutorialDataRes : AppResBase {
    bool updateUserTutorialData = false;  // the server stored the progress

    SOLVANE_RECORD(UpdateUserTutorialDataRes, updateUserTutorialData)
};

}  // namespace Brevant::Data::TypeMap::Tutorial
