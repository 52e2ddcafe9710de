#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Events {

// What the macaron event page shows. So far its chance-time button, which works while the event runs.
class UIEventMacaronView : public Engine::Component {
public:
    // The page state as the server clock has it: the chance-time button works only inside the event's
    // period. onFinished runs last.
    void SetEventFinishedImageEnabled(const std::function<void()>& onFinished);

    Engine::Ref<UI::UIButton> buttonChanceTime;
};

}  // namespace Brevant::Scenes::Events
