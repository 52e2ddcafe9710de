#pragma once

#include "scenes/draws/shared/direction/DefaultGachaDirectionLoader.h"

namespace Brevant::Scenes::Gacha {

// The wheel machine's loader: the member as the lever machine's, and the draw's display picture as
// the sprite of its window.
class PasteliaGachaDirectionLoader : public DefaultGachaDirectionLoader {
protected:
    void loadWindow(IGachaDirectionModel& model, std::int32_t gachaId) override { loadWindowSprite(model, gachaId); }
};

}  // namespace Brevant::Scenes::Gacha
