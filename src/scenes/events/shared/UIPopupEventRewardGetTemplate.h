#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Events {

// The macaron reward-get popups' contents: the list of a play's cleared missions with their rewards, a
// row each in a column, and the one extra reward of a group of five, large, over its name and count.
class UIPopupEventRewardGetTemplate {
public:
    static constexpr float Width = 600.0f;
    static constexpr float Height = 420.0f;
    static constexpr float RowHeight = 96.0f;
    static constexpr const char* Heading = "ミッション報酬を獲得しました";
    static constexpr const char* ExtraHeading = "5ミッション達成報酬を獲得しました";

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> MakeSp();
};

}  // namespace Brevant::Scenes::Events
