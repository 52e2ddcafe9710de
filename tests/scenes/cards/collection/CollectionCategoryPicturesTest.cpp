/*
 * Checks which background and icon index CollectionCategoryPictures::Of gives for a big category
 * code, with empty optionals where no picture is picked.
 */
#include "scenes/cards/collection/CollectionCategoryPictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using Brevant::Scenes::BrightwingShop::CollectionCategoryPictures;

TEST(CollectionCategoryPicturesTest, TheBigCategoryCodePicksTheRowsBackgroundAndIcon) {
    struct Case {
        std::int32_t code;
        std::optional<int> background;
        std::optional<int> icon;
    };
    // 180 and 280 share icon 2 while their backgrounds differ, 0 and 1. 199 and 299 get the same
    // icon as plain 100 and 200.
    for (const Case& c : {Case{100, 0, 0}, Case{180, 0, 2}, Case{199, 0, 0}, Case{200, 1, 1}, Case{203, 1, 3},
                          Case{280, 1, 2}, Case{299, 1, 1},
                          // Above the Selvarra codes the template's own pictures stay.
                          Case{300, std::nullopt, std::nullopt}, Case{400, std::nullopt, std::nullopt}}) {
        const CollectionCategoryPictures pictures = CollectionCategoryPictures::Of(c.code);
        EXPECT_EQ(pictures.background, c.background) << c.code;
        EXPECT_EQ(pictures.icon, c.icon) << c.code;
    }
}

}  // namespace
