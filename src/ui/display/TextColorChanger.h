#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"

namespace Brevant::UI {

// Colours a text by the state of a toggle. It colours once at start; a template binds ChangeColor to
// the toggle's changes.
class TextColorChanger : public Engine::Component {
public:
    void ChangeColor();

    Engine::Ref<Engine::TextWidget> text;
    // The toggle on the same object when none is set.
    Engine::Ref<Engine::ToggleWidget> toggle;
    Engine::Color toggleOnColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color toggleOffColor{0.41f, 0.41f, 0.41f, 1.0f};

protected:
    void OnStart() override;
};

}  // namespace Brevant::UI
