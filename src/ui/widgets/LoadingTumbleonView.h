#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Loading {

// The three small characters' picture slots of a loading panel.
class LoadingTumbleonView : public Engine::Component {
public:
    // Fills the slots with the members' puzzle faces, right first; a team short of a member changes
    // nothing.
    void Initialize(std::int32_t left, std::int32_t center, std::int32_t right);
    void SetDisplay(bool enable);

    Engine::Ref<UI::UIImageRootObject> rightTumbleon;
    Engine::Ref<UI::UIImageRootObject> centerTumbleon;
    Engine::Ref<UI::UIImageRootObject> leftTumbleon;
};

}  // namespace Brevant::Scenes::Loading
