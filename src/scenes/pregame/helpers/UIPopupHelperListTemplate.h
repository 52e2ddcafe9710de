#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"

#include "engine/scene/Template.h"

namespace Brevant::App::PreGame {

// The helper list popup's contents: the mission line, the filter and refresh buttons and the
// recycling list of helper rows, with the row and its member icon.
class UIPopupHelperListTemplate {
public:
    static constexpr float Width = 640.0f;
    static constexpr float RowHeight = 150.0f;
    static constexpr float ListHeight = 600.0f;

    static std::shared_ptr<Engine::Template> Make();
    static std::shared_ptr<Engine::Template> Row();
    static std::shared_ptr<Engine::Template> MemberIcon();
    // A part of the given size at a place in its parent, and a line of the popups' brown text.
    static Engine::SceneObject* Part(const std::string& name, Engine::Transform* parent, float width,
                                     float height, Engine::Vec2 at = {0.0f, 0.0f});
    static Engine::TextWidget* Label(const std::string& name, Engine::Transform* parent, float width,
                                     Engine::Vec2 at);
};

}  // namespace Brevant::App::PreGame
