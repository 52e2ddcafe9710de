/*
 * Takes the label's face and outline colours at start and swaps them for the glow pair and back.
 * OnStart has to run before the glow is switched off, because switching off paints what it saved.
 */
#include "ui/display/ShowTimeColorAnimtion.h"

#include "engine/text/TextStyle.h"

namespace Brevant::UI {

void ShowTimeColorAnimtion::OnStart() {
    if (text) {
        faceColor = text->Style().color;
        outLineColor = text->Style().outlineColor;
    }
}

void ShowTimeColorAnimtion::ShowTimeColorAnimOn(bool on) {
    if (on) {
        paint(faceColorGlow.ToColor(), outLineColorGlow.ToColor());
    } else {
        paint(faceColor, outLineColor);
    }
}

void ShowTimeColorAnimtion::paint(Engine::Color face, Engine::Color outline) {
    if (!text) {
        return;
    }
    // Edits a copy of the whole style, so all but the two colours is written back as it was read.
    Engine::TextStyle style = text->Style();
    style.color = face;
    style.outlineColor = outline;
    text->SetStyle(style);
}

}  // namespace Brevant::UI
