#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::App::PreGame {

// The current value and the goal of a mission's progress, "1,500" and "/3,000".
struct ProgressLabels {
    void SetValues(std::int64_t value, std::int64_t max);
    void SetDisplay(bool enable);

    Engine::Ref<Engine::TextWidget> TextProgress;
    Engine::Ref<Engine::TextWidget> TextGoal;
};

}  // namespace Brevant::App::PreGame
