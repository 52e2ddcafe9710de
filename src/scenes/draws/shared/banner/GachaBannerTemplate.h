#pragma once

#include <memory>

#include "engine/scene/Template.h"

namespace Brevant::Scenes::Gacha {

// A member draw's banner on the top page: its picture, the end time under it, the point block at its
// right for a point draw and the ticket block at its left for a ticket draw; the whole banner is its
// button.
class GachaBannerTemplate {
public:
    static constexpr float Width = 680.0f;
    static constexpr float Height = 170.0f;

    static std::shared_ptr<Engine::Template> Make();
};

}  // namespace Brevant::Scenes::Gacha
