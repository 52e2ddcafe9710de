#pragma once

#include "engine/core/Color.h"

namespace Engine {

// A component whose drawing carries one colour (a sprite's tint, a UI graphic's colour): what colour and
// alpha tweens and animation clips change.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace Engine
