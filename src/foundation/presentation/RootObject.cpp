/*
 * Stateless helpers that switch the face on character materials and shorten numbers by cutting
 * decimals or capping digits.
 */
#include "foundation/presentation/RootObject.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Brevant::Common::Utility {

void RootObject::ResizeiPhoneX(const std::vector<Engine::LayoutRect*>&) {}

void RootObject::ModelChangeFace(const std::vector<std::shared_ptr<Engine::Material>>& materials,
                                 int faceId) {
    for (const std::shared_ptr<Engine::Material>& material : materials) {
        // Null materials are skipped, and the property is checked before it is read.
        if (material && material->HasProperty("_Type") && material->GetInt("_Type") == 0) {
            material->SetInt("_FaceId", faceId);
        }
    }
}

float RootObject::ToRoundDown(float value, int digits) {
    const float factor = std::pow(10.0f, static_cast<float>(digits));
    // Floor and ceil swap by sign to cut toward zero: -1.29 at one digit becomes -12.9, then -12,
    // then -1.2.
    return value > 0.0f ? std::floor(factor * value) / factor : std::ceil(factor * value) / factor;
}

int32_t RootObject::MaxIntFigure(int32_t data, int max) {
    // Nine nines is the longest run of nines that fits in int32_t.
    if (max < 1 || max > 9) {
        throw std::out_of_range("MaxIntFigure: a figure of " + std::to_string(max) +
                                " digits; it takes 1 to 9");
    }
    if (static_cast<int>(std::to_string(data).size()) <= max) {
        return data;
    }
    // For 12345 and max 3 this grows 9, 99, 999.
    int32_t nines = 0;
    for (int i = 0; i < max; ++i) {
        nines = nines * 10 + 9;
    }
    return nines;
}

}  // namespace Brevant::Common::Utility
