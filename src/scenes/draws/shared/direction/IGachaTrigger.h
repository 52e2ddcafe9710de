#pragma once

#include <functional>

namespace Brevant::Scenes::Gacha {

// The control the player works on a machine: it reports how far it has moved (0 to 1) and, once, that
// it has reached its end. It starts not controllable; the direction enables it once all is loaded.
class IGachaTrigger {
public:
    virtual ~IGachaTrigger() = default;
    virtual void Initialize(std::function<void(float)> onMove, std::function<void()> onEndTrigger) = 0;
    virtual void EnableTrigger() = 0;
    virtual bool IsControllable() const = 0;
    virtual void SetControllable(bool controllable) = 0;
};

}  // namespace Brevant::Scenes::Gacha
