#pragma once

#include <functional>
#include <vector>

#include "services/result/GameResultRecords.h"

namespace Brevant::App::PreGame {

// The popup of the score rewards one play earned. So far it lists each reward in a standard frame,
// one line per reward, and runs the close callback when the frame closes.
class UIPopupScoreRewardController {
public:
    using Reward = Data::TypeMap::GameResult::GameResultRes::ScoreAttackResult::Reward;

    // Without a popup layer in the scene, or without rewards, onClose runs at once.
    static void Open(const std::vector<Reward>& rewards, std::function<void()> onClose);
};

}  // namespace Brevant::App::PreGame
