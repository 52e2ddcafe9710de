#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "services/basic/GetBasicDataEverytime.h"

namespace Brevant {
class OpenNoticeValue;
}

namespace Brevant::Scenes::Home {

class SceneHomeController;

// The popups a home visit opens one after another once its data is there: the rewards, the login
// bonus, the check that the score-attack period is the login's, the ranking reward, the notices, the
// titles, a pending invitation and the one-time announcements of newly unlocked content. Each step
// opens its popup and goes on when it closes, or goes on at once when it has nothing to show. The chain
// stops with the scene: a hand-off that leaves Home ends the visit.
class SceneHomeStartupChain : public std::enable_shared_from_this<SceneHomeStartupChain> {
public:
    using Visit = Data::TypeMap::Basic::Everytime::GetBasicDataEverytime;

    // onEnd runs after the last step; not when the chain stopped on the way (a period that changed, a
    // report or a dialog that failed, a scene that went).
    static void Start(SceneHomeController& scene, std::shared_ptr<const Visit> visit,
                      std::shared_ptr<OpenNoticeValue> notices, std::function<void()> onEnd);

private:
    using Step = void (SceneHomeStartupChain::*)();

    SceneHomeStartupChain(SceneHomeController& scene, std::shared_ptr<const Visit> visit,
                          std::shared_ptr<OpenNoticeValue> notices, std::function<void()> onEnd);

    // The action that runs the step, while the scene lives.
    std::function<void()> then(Step step);

    void showWeeklyReward();
    void showHelperReward();
    void showJewelPass();
    void showGachaPointChange();
    void showLoginBonus();
    void checkScoreAttackPeriod();
    void showEventRankingReward();
    void showNotice();
    void showGetTitle();
    void showSearchDialog();
    // The unlock announcements from the index on; the first one due opens.
    void showUnlocks(std::size_t from);

    Engine::Ref<SceneHomeController> scene;
    std::shared_ptr<const Visit> visit;
    std::shared_ptr<OpenNoticeValue> notices;
    std::function<void()> onEnd;
};

}  // namespace Brevant::Scenes::Home
