#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "scenes/home/popups/schedule/UIPopupAchievementView.h"
#include "scenes/home/popups/schedule/UIPopupScheduleAchievementView.h"
#include "scenes/home/popups/schedule/UIPopupScheduleView.h"
#include "ui/controllers/UIController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Home {

// The stages' schedule and the achievements in one popup. At its first opening for the account it
// also explains the schedule, and reports the explanation as seen once it is closed.
class UIPopupScheduleAchievementController
    : public UI::UIController<UI::UITouchCheck::Context, UIPopupScheduleAchievementView> {
public:
    static constexpr const char* PrefabPath = "Home/UIPopupScheduleAchievement";

    // None, with a warning, when the contents cannot be used.
    static UIPopupScheduleAchievementController* Open(std::function<void()> onFinish);

    // The help button: the explanation again, with nothing after it.
    void OnClickTutorial();
    // Brings the transform to the first place among its siblings.
    static void UpdateSiblingIndex(Engine::Transform& transform);

    Engine::Ref<UIPopupAchievementController> achievement;
    Engine::Ref<UIPopupScheduleController> schedule;
    std::function<void()> onFinished;

private:
    void firstView();
};

}  // namespace Brevant::Scenes::Home
