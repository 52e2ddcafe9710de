#pragma once

#include <cstdint>

namespace Brevant::Scenes::Puzzle {

class MacaronDefine {
public:
    static constexpr int32_t MacaronDurability = 1;
    static constexpr int32_t BigMacaronDurability = 2;
    // A big macaron counts as this many.
    static constexpr int32_t BigMacaronConversionValue = 5;
    // Normal pieces erased before a macaron may appear.
    static constexpr int32_t EnableMacaronCreateCount = 20;
};

}  // namespace Brevant::Scenes::Puzzle
