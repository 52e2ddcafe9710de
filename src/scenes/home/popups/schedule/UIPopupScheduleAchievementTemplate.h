#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Home {

// The schedule and achievement popup's contents, laid out for the reference portrait screen: the
// schedule's sections above, the achievement rows below, each in its own scrolled column, with the
// help button that explains the schedule again.
class UIPopupScheduleAchievementTemplate {
public:
    static constexpr float Width = 620.0f;
    static constexpr float ListHeight = 380.0f;
    static constexpr const char* AchievementKey = "Schedule_0001";
    static constexpr const char* HelpKey = "Schedule_0002";

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Home
