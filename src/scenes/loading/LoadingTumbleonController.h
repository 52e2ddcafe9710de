#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/loading/LoadingTumbleonView.h"

namespace Brevant::Scenes::Loading {

// The three small characters of a loading panel, also shown by the busy sign while a play is prepared.
class LoadingTumbleonController : public Engine::Component {
public:
    void Initialize(std::int32_t left, std::int32_t center, std::int32_t right);
    void Display(bool enable);

    Engine::Ref<LoadingTumbleonView> view;
};

}  // namespace Brevant::Scenes::Loading
