/*
 * Walks the weights with a running total to turn a draw into a picture index.
 */
#include "scenes/events/shared/macaron/MacaronChancePicture.h"

namespace Brevant::Scenes::Events::Macaron {

std::int32_t MacaronChancePicture::IndexOf(std::int32_t draw) {
    std::int32_t total = 0;
    for (std::size_t i = 0; i < RangeChara.size(); ++i) {
        // A draw of 25 falls in 22 to 32, so index 2.
        if (total <= draw && draw < total + RangeChara[i]) {
            return static_cast<std::int32_t>(i);
        }
        total += RangeChara[i];
    }
    return 0;
}

}  // namespace Brevant::Scenes::Events::Macaron
