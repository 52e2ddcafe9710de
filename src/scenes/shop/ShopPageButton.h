#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "scenes/shop/ShopController.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Shop {

// A button of a shop page that calls an operation of the shop popup it sits in (a page switch, a
// terms page), labelled with its catalog text.
class ShopPageButton {
public:
    using Handler = void (UI::ShopController::*)();
    static constexpr Engine::Vec2 Size{140.0f, 44.0f};

    static UI::UIButton* Add(const char* name, Engine::Transform* parent, Engine::Vec2 offset, const char* labelKey,
                             Handler handler, Engine::Vec2 size = Size);
};

}  // namespace Brevant::Scenes::Shop
