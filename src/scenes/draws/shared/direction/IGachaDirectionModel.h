#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "ui/display/UIMemberInfomationModelShadow.h"

namespace Brevant::Scenes::Gacha {

// What a direction offers its loader to fill: where the member stands, the stall under it, the
// machine's window that shows the draw's picture, and the member's shadow.
class IGachaDirectionModel {
public:
    virtual ~IGachaDirectionModel() = default;
    virtual Engine::Ref<Engine::Transform> ModelParent() const = 0;
    virtual Engine::Ref<Engine::Renderer> FootStallRenderer() const = 0;
    // None on a machine without a window.
    virtual Engine::Ref<Engine::Renderer> WindowRenderer() const = 0;
    virtual Engine::Ref<UI::UIMemberInfomationModelShadow> ModelShadow() const = 0;
};

}  // namespace Brevant::Scenes::Gacha
