#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "player/result/GameResult.h"
#include "player/result/Score.h"
#include "scenes/result/missions/UIMissionsModel.h"
#include "scenes/result/missions/UIMissionsView.h"
#include "ui/controllers/UIController.h"
#include "ui/header/UIHeaderController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::Missions {

// The first result page of a play: the mission widget of its mode and, once the stage or secret
// widget's celebration has ended, the star total, the star reward page, an unlock tutorial and the
// opened secret missions, one after another; only then may the player close the page.
class UIMissionsController : public UI::UIController<UI::UITouchCheck::Context, UIMissionsView> {
public:
    using GameResultRes = Data::TypeMap::GameResult::GameResultRes;
    using OpenedList = std::vector<GameResultRes::OpenSecretMission>;
    static constexpr const char* PrefabPath = "GameResult/UIMissions";
    static constexpr int SortingPriority = 3;

    // None when the page's template is missing.
    static UIMissionsController* Create(Engine::Ref<UI::UIHeaderController> header,
                                        std::shared_ptr<App::GameResult::GameResult> result,
                                        std::shared_ptr<App::GameResult::Score> score,
                                        App::GameResult::Missions missions, OpenedList openSecretMission,
                                        bool isSecret,
                                        std::optional<GameResultRes::ScoreAttackResult> scoreAttack);

    void OnClickClose();
    // A follow-up popup may still come: the close is refused meanwhile.
    bool IsPopupProccessing() const { return isPopupProccessing; }
    bool IsOpenSecretMission() const { return isOpenSecretMission; }
    const UIMissionsModel& Model() const { return *model; }

    std::function<void()> EventOnEnd;

private:
    void init(std::shared_ptr<UIMissionsModel> filled);
    void onEndStarAnim();
    void openStarUpView();
    void openTutorialPopup();
    void showSecretMissionPopup();
    static Engine::Routine skipWatcher(Engine::Ref<UIMissionsController> self);

    Engine::Ref<UI::UIHeaderController> uiHeader;
    std::shared_ptr<UIMissionsModel> model;
    std::shared_ptr<App::GameResult::GameResult> result;
    bool isPopupProccessing = false;
    bool isOpenSecretMission = false;
    bool isStarFollowUpStarted = false;
};

}  // namespace Brevant::Scenes::GameResult::Missions
