#pragma once

#include <cstdint>
#include <optional>

namespace Brevant::Scenes::BrightwingShop {

// Which of a category row's pictures its big category code picks: the Orbetta codes (up to 199) take
// background and icon 0, the Selvarra codes (200 to 299) background and icon 1, and codes above keep
// the template's own; the rival units' codes (180, 280) then take icon 2 and the film code (203) icon 3.
struct CollectionCategoryPictures {
    static constexpr std::int32_t TolvarOrbetta = 180;
    static constexpr std::int32_t MaxOrbetta = 199;
    static constexpr std::int32_t MovieSelvarra = 203;
    static constexpr std::int32_t TolvarSelvrara = 280;
    static constexpr std::int32_t MaxSelvrara = 299;

    std::optional<int> background;
    std::optional<int> icon;

    static CollectionCategoryPictures Of(std::int32_t categoryBig) {
        CollectionCategoryPictures pictures;
        if (categoryBig <= MaxOrbetta) {
            pictures.background = 0;
            pictures.icon = 0;
        } else if (categoryBig <= MaxSelvrara) {
            pictures.background = 1;
            pictures.icon = 1;
        }
        if (categoryBig == TolvarOrbetta || categoryBig == TolvarSelvrara) {
            pictures.icon = 2;
        } else if (categoryBig == MovieSelvarra) {
            pictures.icon = 3;
        }
        return pictures;
    }
};

}  // namespace Brevant::Scenes::BrightwingShop
