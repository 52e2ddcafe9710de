#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Gacha {

// A member draw's banner on the top page: its picture, and under it the end time between the ticket
// block at its left for a ticket draw and the point block at its right for a point draw; the whole
// banner is its button.
class GachaBannerTemplate {
public:
    static constexpr float Width = 680.0f;
    static constexpr float Height = 210.0f;

    static std::shared_ptr<Engine::Template> Make();
    // A draw's banner picture, shown as it comes (untinted) and blind to touches.
    static UI::UIImageRootObject* Picture(const char* name, Engine::Transform* at, Engine::Vec2 offset,
                                          Engine::Vec2 size);
};

}  // namespace Brevant::Scenes::Gacha
