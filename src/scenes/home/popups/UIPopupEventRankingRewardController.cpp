#include "scenes/home/popups/UIPopupEventRankingRewardController.h"

#include <string>

#include "scenes/home/popups/ClosingAtOnce.h"

namespace Brevant::Scenes::Home {

void UIPopupEventRankingRewardController::Create(const Data::TypeMap::Basic::Everytime::EventRankingData& ranking,
                                                 std::function<void()> onClose) {
    ClosingAtOnce::Show("the ranking of event " + std::to_string(ranking.eventId) + ": rank " +
                            std::to_string(ranking.rank),
                        onClose);
}

}  // namespace Brevant::Scenes::Home
