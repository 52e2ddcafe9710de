#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace Brevant::UI {

// The shadow under a member's 3D model: the small partner characters cast a smaller one than the
// others, in two sizes.
class UIMemberInfomationModelShadow : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> mesh;
    std::shared_ptr<Engine::Material> materialNoraml;
    std::shared_ptr<Engine::Material> materialMini1;
    std::shared_ptr<Engine::Material> materialMini2;

    // Characters 901 to 903 take the first small shadow, 904 to 906 the second, every other the plain one.
    void SetMaterial(std::int32_t characterId);
};

}  // namespace Brevant::UI
