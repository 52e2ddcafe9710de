#pragma once

#include <cstdint>

namespace Brevant::UI {

// The kinds of downloadable picture a picture slot shows; each has its own loader.
enum class TextureType : std::int32_t {
    ItemIcon = 0,
    PuzzleChara = 1,
    Personal = 2,
    CostumeImage = 3,
    CostumeListImage = 4,
    SprawlPict = 5,
    PersonalSprawlPict = 6,
    StageSelectBG = 7,
    StageListImage = 8,
    PuzzleBoostItem = 9,
    OpenNotice = 10,
    TitleIcon = 11,
    Banner = 12,
    MissionAreaCompBanner = 13,
    EventBanner = 14,
    EventBG = 15,
    LoginBonusBG = 16,
    GachaBanner = 17,
    WhatsStarlumeProfile = 18,
    HomeBGImage = 19,
    SpEventImage = 20,
    CardBig = 21,
    CardSmall = 22,
    CardStand = 23,
    CardGachaBanner = 24,
    GachaPromotion = 25,
};

}  // namespace Brevant::UI
