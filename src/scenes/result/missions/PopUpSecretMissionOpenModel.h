#pragma once

#include <vector>

#include "services/result/GameResultRecords.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::Secret {

// The secret missions one play opened, as the end answer lists them.
struct PopUpSecretMissionOpenModel : UI::UITouchCheck::Context {
    std::vector<Data::TypeMap::GameResult::GameResultRes::OpenSecretMission> OpenSecretMission;
};

}  // namespace Brevant::Scenes::GameResult::Secret
