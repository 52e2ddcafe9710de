#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "player/Helper.h"
#include "player/result/RandomScore.h"
#include "player/result/RewardItem.h"
#include "player/result/Score.h"
#include "player/stages/Music.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::ItemAndScore {

// What the items-and-score page shows of a play: its score, the week's best to show beside it, the
// helper's share of the gold and the reward rows.
class UIItemAndScoreModel : public UI::UITouchCheck::Context {
public:
    static constexpr float DurationScoreAnimation = 1.0f;
    static constexpr std::int32_t RandomScoreDigit = 4;
    static constexpr std::int32_t OrdinaryRewardRows = 4;

    void Init(std::shared_ptr<App::GameResult::Score> score, std::shared_ptr<App::ClientData::Music> music,
              const std::shared_ptr<App::ClientData::Helper>& helper);

    std::shared_ptr<App::GameResult::Score> Score;
    std::shared_ptr<App::ClientData::Music> Music;
    std::vector<App::GameResult::RewardItem> Items;
    bool IsAnimatingScore = true;
    // The play's total when it beat the week's best, else that best.
    std::uint64_t WeekHighScore = 0;
    std::int32_t FriendBonusCoin = 0;
    std::optional<App::GameResult::RandomScore> RandomScore;
};

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
