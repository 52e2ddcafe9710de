/*
 * Checks that a label lays its text out again only after a real change, and that doing so
 * repeatedly costs no heap allocation. LayoutCount is the witness for the first: setters alone do
 * not raise it, Layout does when something differs. For the second, an allocation meter surrounds
 * a full update of the label, and a layout made from scratch confirms that the reused one is still
 * right.
 */
#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/text/TextFixture.h"
#include "support/allocation/AllocationMeter.h"

namespace {
namespace TextLabelTests {

using Engine::TextLabel;
using Engine::TextLayout;
using TextTesting::LineTexts;

class TextLabelTest : public TextTesting::TextFixture {
protected:
    // Even labels are Latin and odd ones Japanese, all in a 200 by 40 box; the tests rely on these
    // values when they set the same ones again.
    std::vector<TextLabel> Labels(int count) {
        std::vector<TextLabel> labels(count);
        for (int i = 0; i < count; ++i) {
            labels[i].SetStyle(StyleOf(i % 2 == 0 ? latin : cjk));
            labels[i].SetText(i % 2 == 0 ? "Stage " + std::to_string(i) : "ステージ" + std::to_string(i));
            labels[i].SetBox(200, 40);
        }
        return labels;
    }
    // The counts are totals since the label was made, not per call, so an unchanged label reports
    // the same number twice.
    static std::vector<int> LayOut(std::vector<TextLabel>& labels) {
        std::vector<int> counts;
        for (TextLabel& label : labels) {
            label.Layout();
            counts.push_back(label.LayoutCount());
        }
        return counts;
    }
};

TEST_F(TextLabelTest, OnlyAChangedLabelIsLaidOutAgain) {
    std::vector<TextLabel> labels = Labels(6);
    EXPECT_EQ(LayOut(labels), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(LayOut(labels), (std::vector<int>{1, 1, 1, 1, 1, 1}));

    // Text, box and style are changed on one label apiece, so a count of 2 at index 1, 2 or 3
    // points to the setter at work.
    labels[1].SetText("ステージ clear");
    labels[2].SetBox(100, 40);
    Engine::TextStyle red = labels[3].Style();
    red.color = Engine::Color{1, 0, 0, 1};
    labels[3].SetStyle(red);
    // The same values again change nothing.
    labels[4].SetText(labels[4].Text());
    labels[4].SetStyle(labels[4].Style());
    labels[4].SetBox(200, 40);
    EXPECT_EQ(LayOut(labels), (std::vector<int>{1, 2, 2, 2, 1, 1}));
    EXPECT_EQ(LayOut(labels), (std::vector<int>{1, 2, 2, 2, 1, 1}));

    // Four kana, a space and the five letters of the Latin word make 10, so the space has a glyph
    // too.
    EXPECT_EQ(labels[1].Layout().Glyphs().size(), 10u);
    EXPECT_EQ(labels[3].Layout().Glyphs().front().color, red.color);
}

TEST_F(TextLabelTest, PreferredSizesFollowTheText) {
    TextLabel label;
    label.SetStyle(StyleOf(latin));
    label.SetText("one two");
    const float short_ = label.PreferredWidth();
    EXPECT_FLOAT_EQ(short_, Engine::TextLayout::PreferredWidth("one two", label.Style()));
    const float oneLine = label.PreferredHeight(1000);
    // Half the width of the whole text cannot hold both words, so it wraps and grows taller.
    EXPECT_GT(label.PreferredHeight(short_ / 2), oneLine);
    label.SetText("one two three");
    EXPECT_GT(label.PreferredWidth(), short_);
    // Measuring must not count as a layout, since Layout was never called on this label.
    EXPECT_EQ(label.LayoutCount(), 0);
}

// A counter's label set to a new number every frame, as a score counting up: once its longest text has
// been laid out, laying it out again and measuring it takes no heap allocation.
TEST_F(TextLabelTest, ARelayoutOfAChangingNumberAllocatesNothingOnceItsLongestTextWasSet) {
    // The last case contains a character that the Latin font lacks, so its layout has to go
    // through the fallback.
    latin->SetFallback(cjk);
    Engine::TextStyle plain = StyleOf(latin, 28);
    plain.alignment = Engine::TextAlignment::MiddleRight;
    Engine::TextStyle bestFit = plain;
    bestFit.bestFit = true;
    bestFit.bestFitMinSize = 10;
    bestFit.bestFitMaxSize = 40;
    struct Case {
        const char* name;
        Engine::TextStyle style;
        const char* format;
    };
    const std::vector<Case> cases{
        {"plain", plain, "%d"},
        {"best fit", bestFit, "%d"},
        {"rich text and fallback", plain, "<color=#FFD700><b>%d</b></color> 点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextLabel label;
        label.SetStyle(c.style);
        label.SetBox(160, 40);
        auto show = [&](int value) {
            // The longest result is the rich text with ten digits: 34 bytes of markup and suffix,
            // 10 digits and the terminator make 45.
            char text[64];
            std::snprintf(text, sizeof text, c.format, value);
            label.SetText(text);
            label.Layout();
            label.PreferredWidth();
            label.PreferredHeight(160);
        };
        // The longest text first; a first pass lets the fonts keep the glyphs and kerning pairs the
        // numbers meet, which they keep for every label after, so that only the second is counted.
        show(1234567890);
        std::size_t allocations = 0;
        for (int pass = 0; pass < 2; ++pass) {
            // The step gives 379 values of one to seven digits, all shorter than the ten-digit
            // text shown first, so no storage has to grow.
            for (int value = 0; value < 3000000; value += 7919) {
                const TestSupport::AllocationMeter meter;
                show(value);
                // The meter is read before the comparison below, because building the fresh layout
                // and the line texts allocates and would otherwise be counted.
                allocations += pass == 1 ? meter.Allocations() : 0;
                ASSERT_EQ(LineTexts(label.Layout()),
                          LineTexts(TextLayout::Make(label.Text(), c.style, 160, 40)));
            }
        }
        EXPECT_EQ(allocations, 0u);
    }
    latin->SetFallback(nullptr);
}

}  // namespace TextLabelTests
}  // namespace
