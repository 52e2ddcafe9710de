#pragma once

#include <cstdint>
#include <string>

namespace Brevant::Scenes::Home {

// A cell of the banner carousel: its picture, and the notice page a tap opens.
class PageHomeBannerListPrefab {
public:
    struct ClassData {
        std::string BannerFileName;
        std::int32_t NoticeId = 0;
    };
};

}  // namespace Brevant::Scenes::Home
