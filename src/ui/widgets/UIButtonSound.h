#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::UI {

// Plays a sound effect at each click of the button on its object; beside a UIButton that is at the click
// end. A puzzle preset plays nothing.
class UIButtonSound : public Engine::Component {
public:
    enum class PresetType : int32_t { None = 0, MainPreset = 1, PuzzlePreset = 2 };

    PresetType type = PresetType::None;
    Define::SoundDefine::MainPreset mainPreset = Define::SoundDefine::MainPreset::SeSelect;
    Define::SoundDefine::MainPuzzle puzzlePreset{};

protected:
    void OnStart() override;
};

}  // namespace Brevant::UI
