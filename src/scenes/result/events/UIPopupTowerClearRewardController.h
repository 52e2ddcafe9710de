#pragma once

#include <functional>
#include <vector>

#include "player/missions/EventTowerMission.h"
#include "player/missions/EventTowerMissions.h"
#include "scenes/result/events/UIPopupTowerClearRewardView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult {

// The popup of the rewards of the tower steps the play cleared.
class UIPopupTowerClearRewardController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupTowerClearRewardView> {
public:
    using Row = UIPopupTowerClearRewardListPrefab::ClassData;
    static constexpr const char* PrefabPath = "GameResult/UIPopupTowerClearReward";

    // The popup's close runs onFinish. None when its template is missing.
    static UIPopupTowerClearRewardController* Open(std::function<void()> onFinish, const std::vector<Row>& rows);
    void init(const std::vector<Row>& rows);

    // One row per step the play cleared, in the order of the list: the first reward of the step's
    // reward group and the step's small icon. A step past the three, or without a reward row, has none.
    static std::vector<Row> RowsFor(const App::ClientData::EventTowerMission& mission,
                                    const std::vector<std::int32_t>& clearStepList,
                                    const App::ClientData::EventTowerMissions::StepIcons& stepIcons);
};

}  // namespace Brevant::Scenes::GameResult
