#pragma once

#include "scenes/draws/shared/direction/DefaultGachaDirectionLoader.h"

namespace Brevant::Scenes::Gacha {

// The point machine's loader: no member, only the draw's display picture as the sprite of its window,
// when it has one; a machine without a window has all it needs at once.
class PointGachaDirectionLoader : public DefaultGachaDirectionLoader {
public:
    void LoadAssetBundle(IGachaDirectionModel& model, std::int32_t gachaId, std::int32_t /*memberId*/) override {
        loadWindowSprite(model, gachaId);
    }
    bool IsEndLoad() const override { return loaded_->isEndLoadWindow; }
};

}  // namespace Brevant::Scenes::Gacha
