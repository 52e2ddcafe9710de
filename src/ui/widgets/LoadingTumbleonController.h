#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/LoadingTumbleonLogic.h"
#include "ui/widgets/LoadingTumbleonView.h"

namespace Brevant::Scenes::Loading {

// The three small characters of a loading panel, also shown by the busy sign while a play is prepared.
class LoadingTumbleonController : public Engine::Component {
public:
    // The stored choice, shown only once every face is on the device.
    void Initialize();
    void Initialize(std::int32_t left, std::int32_t center, std::int32_t right);
    void Display(bool enable);
    // Draws and stores the choice of the next loading screen.
    static void Save() { LoadingTumbleonLogic::SaveNextTumbleon(); }

    LoadingTumbleonLogic context;
    Engine::Ref<LoadingTumbleonView> view;
};

}  // namespace Brevant::Scenes::Loading
