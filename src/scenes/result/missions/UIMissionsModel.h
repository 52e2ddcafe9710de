/*
 * Carries the data of one play from the controller to the missions page and its widget. The
 * controller fills it once before the view's Init, and both then share the same object.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/defines/GameDefine.h"
#include "player/Helper.h"
#include "player/result/GameResult.h"
#include "player/result/Missions.h"
#include "player/result/Score.h"
#include "services/result/GameResultRecords.h"

namespace Brevant::Scenes::GameResult::Missions {

// What the missions page and its widget read of the play.
struct UIMissionsModel {
    using GameResultRes = Data::TypeMap::GameResult::GameResultRes;

    std::shared_ptr<App::GameResult::GameResult> Result;
    App::GameResult::Missions Missions;
    // Decides which widget the view places and which cached mission it consults.
    Define::GameDefine::GameMode GameMode = Define::GameDefine::GameMode::None;
    std::vector<GameResultRes::OpenSecretMission> OpenSecretMission;
    bool IsSecret = false;
    std::shared_ptr<App::GameResult::Score> Score;
    // Without a value the view places no score widget, even in score attack mode.
    std::optional<GameResultRes::ScoreAttackResult> ScoreAttack;
    App::GameResult::GameResult::MemberList MemberList;
    std::shared_ptr<App::ClientData::Helper> HelperMember;
    // A copy of the result's stage record, empty when the result has none.
    std::optional<GameResultRes::Stage> Stage;
};

}  // namespace Brevant::Scenes::GameResult::Missions
