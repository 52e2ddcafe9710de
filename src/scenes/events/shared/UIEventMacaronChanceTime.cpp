/*
 * Shows one picture of a list, picked by the index that a random draw gives.
 */
#include "scenes/events/shared/UIEventMacaronChanceTime.h"

#include <cstddef>

#include "engine/core/Random.h"
#include "scenes/events/shared/macaron/MacaronChancePicture.h"

namespace Brevant::Scenes::Events {

void UIEventMacaronChanceTime::setUIIcon() {
    ShowDraw(Engine::Random::Int(0, 99));
}

void UIEventMacaronChanceTime::ShowDraw(int draw) {
    // A negative index becomes a huge unsigned number here, so the single size check below rejects
    // both ends.
    const auto index = static_cast<std::size_t>(Macaron::MacaronChancePicture::IndexOf(draw));
    if (imageBg && index < sprite.size()) {
        imageBg->SetSprite(sprite[index]);
    }
}

}  // namespace Brevant::Scenes::Events
