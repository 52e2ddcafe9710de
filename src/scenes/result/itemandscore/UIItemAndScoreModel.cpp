/*
 * Prepares the page's data from one play. The score must not be null, since it is read here
 * directly.
 */
#include "scenes/result/itemandscore/UIItemAndScoreModel.h"

#include <utility>

namespace Brevant::Scenes::GameResult::ItemAndScore {

void UIItemAndScoreModel::Init(std::shared_ptr<App::GameResult::Score> score,
                               std::shared_ptr<App::ClientData::Music> music,
                               const std::shared_ptr<App::ClientData::Helper>& helper) {
    Score = std::move(score);
    Music = std::move(music);
    // Clearing first keeps a second Init from doubling the rows. The list ends up with five: four
    // ordinary ones and the helper's last.
    Items.clear();
    for (std::int32_t i = 0; i < OrdinaryRewardRows; ++i) {
        Items.emplace_back(false);
    }
    Items.emplace_back(true);
    // With a total of 1200 that beats a best of 900 this gives 1200; a total of 700 gives 900.
    WeekHighScore = Score->IsHighScore() ? Score->ValueTotal : Score->HighScore;
    FriendBonusCoin = helper ? helper->GetRewardCoin() : 0;
    RandomScore.emplace(Score->ValueTotal, DurationScoreAnimation, RandomScoreDigit);
}

}  // namespace Brevant::Scenes::GameResult::ItemAndScore
