/*
 * Checks how a text holding a JSON array of ids becomes a vector of 32-bit ids, first through
 * IdListText itself and then through two answer types that decode their own text member. An empty
 * list and an unreadable text stay distinct: the first gives a vector without elements, the second
 * nullopt.
 */
#include "services/IdListText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "services/contentopen/ContentOpenMessages.h"
#include "services/stageplay/StagePlayMessages.h"

namespace {
namespace IdListTextTests {

using Brevant::Data::TypeMap::IdListText;
using Ids = std::vector<std::int32_t>;

struct TextCase {
    const char* text;
    std::optional<Ids> ids;
};

TEST(IdListTextTest, QuotedAndBareIdsReadAlikeAndAnUnreadableTextIsNoList) {
    // 99999999999 is valid JSON but lies above 2147483647, the largest 32-bit id, so the whole
    // text is refused and no shortened id comes out.
    const std::vector<TextCase> cases = {
        {R"(["3","7"])", Ids{3, 7}},
        {"[3,7]", Ids{3, 7}},
        {"[]", Ids{}},
        {" [ ] ", Ids{}},
        {"", std::nullopt},
        {"not json", std::nullopt},
        {R"(["a"])", std::nullopt},
        {"[99999999999]", std::nullopt},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(IdListText::Decode(c.text), c.ids) << c.text;
    }
}

TEST(IdListTextTest, AListIsReadOnceAndHeldAfter) {
    Brevant::Data::TypeMap::StagePlay::GetStageIdList stages;
    stages.getStageIdList = "[1,2]";
    EXPECT_EQ(stages.DecodeStageIdList(), Ids({1, 2}));
    stages.getStageIdList = "[9]";
    EXPECT_EQ(stages.DecodeStageIdList(), Ids({1, 2})) << "the held list, not the text again";

    Brevant::Data::TypeMap::ContentOpen::GetContentTypeList contents;
    contents.getContentTypeList = "broken";
    EXPECT_EQ(contents.DecodeContentTypes(), std::nullopt);
    contents.getContentTypeList = "[4]";
    EXPECT_EQ(contents.DecodeContentTypes(), Ids({4})) << "a failure is not held as an empty list";
}

}  // namespace IdListTextTests
}  // namespace
