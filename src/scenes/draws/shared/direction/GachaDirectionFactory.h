#pragma once

#include <cstdint>

namespace Brevant::Scenes::Gacha {

// Makes the machine that reveals a drawn member, by the draw's kind: the lever of the member draws, the
// wheel of the collaboration draws, or the play button of the point draws.
class GachaDirectionFactory {
public:
    enum class DirectionType : std::int32_t { Normal = 0, Pastelia = 1, GachaPoint = 2 };
    // The look of a point draw's machine: its plain or its rare particles and texture.
    enum class DirectionPatern : std::int32_t { Normal = 0, Rare = 1 };

    struct DirectionParam {
        std::int32_t gachaId = 0;
        std::int32_t memberId = 0;
        std::int32_t playCount = 0;
        DirectionType directionType = DirectionType::Normal;
        DirectionPatern directionPatern = DirectionPatern::Normal;
    };

    // Always the plain look: a caller that wants the rare one sets it on the record before creating.
    static DirectionParam CreateDirectionParam(std::int32_t gachaId, std::int32_t memberId, std::int32_t playCount,
                                               DirectionType directionType) {
        return {gachaId, memberId, playCount, directionType, DirectionPatern::Normal};
    }
};

}  // namespace Brevant::Scenes::Gacha
