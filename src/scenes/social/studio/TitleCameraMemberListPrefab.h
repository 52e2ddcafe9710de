#pragma once

#include <cstdint>

namespace Brevant::Scenes::Studio {

// One entry of the title camera's member picker.
class TitleCameraMemberListPrefab {
public:
    struct ClassData {
        std::int32_t MemberId = 0;
        std::int32_t CostumeId = 0;

        bool operator==(const ClassData&) const = default;
    };
};

}  // namespace Brevant::Scenes::Studio
