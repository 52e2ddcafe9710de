#pragma once

#include "engine/core/Signal.h"
#include "engine/events/PointerHandlers.h"
#include "engine/widgets/Selectable.h"

namespace Engine {

// Raises Clicked when a finger lifts where it pressed it, while it may be used.
class ButtonWidget : public Selectable, public IPointerClick {
public:
    Signal<> Clicked;

    // What a click does, from code.
    void Press();
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace Engine
