#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextFixture.h"

namespace {
namespace TextLabelTests {

using Engine::TextLabel;

class TextLabelTest : public TextTesting::TextFixture {
protected:
    std::vector<TextLabel> Labels(int count) {
        std::vector<TextLabel> labels(count);
        for (int i = 0; i < count; ++i) {
            labels[i].SetStyle(StyleOf(i % 2 == 0 ? latin : cjk));
            labels[i].SetText(i % 2 == 0 ? "Stage " + std::to_string(i) : "ステージ" + std::to_string(i));
            labels[i].SetBox(200, 40);
        }
        return labels;
    }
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
    EXPECT_GT(label.PreferredHeight(short_ / 2), oneLine);
    label.SetText("one two three");
    EXPECT_GT(label.PreferredWidth(), short_);
    EXPECT_EQ(label.LayoutCount(), 0);
}

}  // namespace TextLabelTests
}  // namespace
