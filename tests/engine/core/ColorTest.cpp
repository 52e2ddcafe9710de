/*
 * Pins which HTML colour codes parse, three, four, six or eight hex digits after a '#', and which
 * malformed ones are refused.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;

TEST(ColorTest, ReadsHtmlCodesOfEveryLength) {
    EXPECT_EQ(Color::FromHtml("#ff8625"), (Color{1, 0x86 / 255.0f, 0x25 / 255.0f, 1}));
    EXPECT_EQ(Color::FromHtml("#FFFFFFFF"), Color::White());
    EXPECT_EQ(Color::FromHtml("#00000080"), (Color{0, 0, 0, 0x80 / 255.0f}));
    // Each short digit is doubled: f80 reads as ff8800, and a fourth digit 8 becomes alpha 88.
    EXPECT_EQ(Color::FromHtml("#f80"), Color::FromHtml("#ff8800"));
    EXPECT_EQ(Color::FromHtml("#f808"), Color::FromHtml("#ff880088"));
    for (const char* bad : {"", "#", "ff8625", "#ff862", "#ff86251", "#gg0000", "#ff8625ff00", "red"}) {
        EXPECT_FALSE(Color::FromHtml(bad)) << bad;
    }
}

}  // namespace
