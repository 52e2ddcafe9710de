#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/LayoutRect.h"

namespace Brevant::Common::Utility {

// Display utilities the screens share.
class RootObject {
public:
    // The rectangles a screen wants fitted to a notched display; the safe-area fitting of the layout does
    // that work, so nothing is left to do here.
    static void ResizeiPhoneX(const std::vector<Engine::LayoutRect*>& rects);
    // Sets "_FaceId" on each material of a character model whose integer "_Type" is 0 (the face).
    static void ModelChangeFace(const std::vector<std::shared_ptr<Engine::Material>>& materials, int faceId);
    // Cuts toward zero at `digits` decimal places, in single precision.
    static float ToRoundDown(float value, int digits);
    // `data` when its decimal text (with its minus sign) has at most `max` characters, else `max` nines.
    // `max` outside 1 to 9 throws std::out_of_range.
    static int32_t MaxIntFigure(int32_t data, int max);
};

}  // namespace Brevant::Common::Utility
