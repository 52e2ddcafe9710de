#pragma once

#include <functional>
#include <memory>

#include "scenes/draws/shared/direction/GachaDirectionFactory.h"
#include "scenes/draws/shared/direction/IGachaDirectionLoader.h"

namespace Brevant::Scenes::Gacha {

// A machine that reveals a drawn member. Its caller sets OnFinish, waits for it, then disposes it (or
// disposes it at once to abandon it).
class IGachaDirector {
public:
    virtual ~IGachaDirector() = default;
    virtual void Initialize(std::unique_ptr<IGachaDirectionLoader> loader,
                            GachaDirectionFactory::DirectionParam param) = 0;
    virtual void SetOnFinish(std::function<void()> onFinish) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Brevant::Scenes::Gacha
