#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/ToggleWidget.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::App::PreGame {

// One character's toggle of the helper filter, with the character's picture.
class UIFilterMember : public Engine::Component {
public:
    void Init(std::int32_t personalMstId);
    void SetIsOn(bool on);
    bool IsOn() const { return toggle && toggle->IsOn(); }
    // Reports the character and the toggle's state.
    void OnClick();
    void Dispose();

    Engine::Ref<UI::UIImageRootObject> image;
    Engine::Ref<Engine::ToggleWidget> toggle;
    std::function<void(std::int32_t personalMstId, bool on)> EventOnClick;
    std::int32_t PersonalMstId = 0;

protected:
    void OnDestroy() override { EventOnClick = nullptr; }
};

}  // namespace Brevant::App::PreGame
