#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/ranking/EventRankingListElement.h"
#include "scenes/events/ranking/UIEventTowerRankingModel.h"

namespace Brevant::Scenes::Events::Ranking {

// A row of the tower ranking: beside the shared parts, the full clears, the event item's label and the
// player's last login.
class UIEventTowerRankingListElement : public EventRankingListElement {
public:
    // Nothing without a row.
    void UpdateDisplay(UIEventTowerRankingModel::RankingUser* user, const std::string& komaName);
    void OnChangeNumber(int number);

    Engine::Ref<Engine::TextWidget> textEventItemName;
    Engine::Ref<Engine::TextWidget> textFullClear;
    Engine::Ref<Engine::TextWidget> textPlayTime;
    std::function<void(int, UIEventTowerRankingListElement&)> OnUpdateNumber;

protected:
    void OnDestroy() override;
};

}  // namespace Brevant::Scenes::Events::Ranking
