#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Home {

// The cheering boost's explanation ("SNS/UIPopupAboutOuen"), laid out for the reference portrait screen:
// its two pictures side by side over its text.
class UIPopupFirstViewCheerTemplate {
public:
    static constexpr float Width = 600.0f;
    static constexpr float Height = 460.0f;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Home
