/*
 * Looks for a missing toggle on its own object before the first colouring; without a text or a
 * toggle nothing is coloured.
 */
#include "ui/display/TextColorChanger.h"

namespace Brevant::UI {

void TextColorChanger::OnStart() {
    if (!toggle) {
        toggle = GetComponent<Engine::ToggleWidget>();
    }
    ChangeColor();
}

void TextColorChanger::ChangeColor() {
    if (text && toggle) {
        text->SetColor(toggle->IsOn() ? toggleOnColor : toggleOffColor);
    }
}

}  // namespace Brevant::UI
