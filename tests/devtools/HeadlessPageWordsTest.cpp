#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/HeadlessPageWords.h"

namespace {
namespace HeadlessPageWordsTests {

using Brevant::Support::HeadlessPageWords;

// What a page has told after its frames showed these words, one entry a frame ("" for a frame that shows
// nothing): each view as of its last frame, the views in the order they came.
TEST(HeadlessPageWordsTest, EachViewOfAPageIsToldAsOfItsLastFrameInTheOrderTheyShowed) {
    const struct {
        const char* what;
        std::vector<std::string> frames;
        std::string told;
    } cases[] = {
        {"nothing shown", {"", ""}, ""},
        {"one view filling in",
         {"mission 1 not cleared", "", "mission 1 cleared", "mission 1 cleared, reward Gold ×5"},
         "mission 1 cleared, reward Gold ×5"},
        {"a view making way for another",
         {"mission 1 cleared, reward Gold ×5", "", "treasure 3 boxes", "treasure 3 boxes: Gem × 3"},
         "mission 1 cleared, reward Gold ×5 then treasure 3 boxes: Gem × 3"},
        {"a view coming back", {"mission 1 cleared", "treasure 1 boxes", "mission 1 cleared"},
         "mission 1 cleared then treasure 1 boxes then mission 1 cleared"},
        {"a list growing in one view", {"member 1 level 1 to 2", "member 1 level 1 to 3; member 2 level 4 to 5"},
         "member 1 level 1 to 3; member 2 level 4 to 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string told;
        for (const std::string& shown : c.frames) {
            HeadlessPageWords::Fold(told, shown);
        }
        EXPECT_EQ(told, c.told);
    }
}

}  // namespace HeadlessPageWordsTests
}  // namespace
