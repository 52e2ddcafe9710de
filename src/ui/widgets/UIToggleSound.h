#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/defines/SoundDefine.h"

namespace Brevant::UI {

// Plays a sound effect when the toggle on its object is switched on or off; a screen silences it with
// enableSe for a change made in code.
class UIToggleSound : public Engine::Component {
public:
    enum class PresetType : int32_t { None = 0, MainPreset = 1 };

    bool enableSe() const { return enableSe_; }
    void SetEnableSe(bool enable) { enableSe_ = enable; }

    PresetType onType = PresetType::None;
    PresetType offType = PresetType::None;
    Define::SoundDefine::MainPreset onSE = Define::SoundDefine::MainPreset::SeSelect;
    Define::SoundDefine::MainPreset offSE = Define::SoundDefine::MainPreset::SeSelect;

protected:
    void OnStart() override;

private:
    void onValueChanged(bool isOn) const;

    bool enableSe_ = true;
};

}  // namespace Brevant::UI
