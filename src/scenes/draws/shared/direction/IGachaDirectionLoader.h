#pragma once

#include <cstdint>

#include "scenes/draws/shared/direction/IGachaDirectionModel.h"

namespace Brevant::Scenes::Gacha {

// Brings in what a direction shows of the drawn member and the draw, and owns it: destroying the
// loader destroys what it loaded.
class IGachaDirectionLoader {
public:
    virtual ~IGachaDirectionLoader() = default;
    virtual void LoadAssetBundle(IGachaDirectionModel& model, std::int32_t gachaId, std::int32_t memberId) = 0;
    virtual bool IsEndLoad() const = 0;
};

}  // namespace Brevant::Scenes::Gacha
