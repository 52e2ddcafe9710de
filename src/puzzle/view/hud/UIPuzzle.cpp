/*
 * Tints the board background and logs each switch.
 */
#include "puzzle/view/hud/UIPuzzle.h"

#include "engine/ui/ImageWidget.h"
#include "puzzle/view/hud/UIGameMain.h"

namespace Brevant::Scenes::Puzzle {

void UIPuzzle::SetFeverMode(bool isFever) {
    // Logged before the widget lookup, so the call is kept even without a background.
    calls_.Add("SetFeverMode", isFever);
    if (Engine::ImageWidget* background = _bg.Get()) {
        background->SetColor(isFever ? FeverColor : NormalColor);
    }
}

Engine::Color UIPuzzle::GetRGBColor(int r, int g, int b) {
    return UIGameMain::GetRGBColor(r, g, b);
}

}  // namespace Brevant::Scenes::Puzzle
