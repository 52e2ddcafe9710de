#include "foundation/defines/GameDefine.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "foundation/LocalizationFixture.h"
#include "foundation/defines/SaveDataDefine.h"

namespace {

using Brevant::Define::GameDefine;
using Personal = GameDefine::Personal;

TEST(GameDefineTest, RandomPersonDrawsAgainPastCollaborationAndRivalCharacters) {
    // Indices 18..25 are the rival duo and the collaboration characters; 0 is the first idol.
    std::vector<int> draws = {18, 19, 20, 21, 22, 23, 24, 25, 0};
    size_t next = 0;
    std::vector<int> counts;
    // The source is asked for an index below 26 and is asked again after each refusal, so the
    // eight refused indices and the final 0 make nine calls. The script must end on an accepted
    // index, because operator[] does not notice running past the end.
    Personal drawn = GameDefine::GetRandomPerson([&](int count) {
        counts.push_back(count);
        return draws[next++];
    });
    EXPECT_EQ(drawn, Personal::Sefira);
    EXPECT_EQ(next, draws.size());
    EXPECT_EQ(counts, std::vector<int>(draws.size(), 26));

    std::set<Personal> seen;
    for (int i = 0; i < 2000; ++i) {
        Personal p = GameDefine::GetRandomPerson();
        ASSERT_FALSE(GameDefine::isNGPersonal(p)) << static_cast<int>(p);
        seen.insert(p);
    }
    // 26 characters less the 8 refused ones leaves 18. At equal odds, 2000 draws miss a given
    // character with a chance of (17/18)^2000, which is practically zero.
    EXPECT_EQ(seen.size(), 18u) << "every idol-group member can be drawn";
}

TEST(GameDefineTest, CharacterFacts) {
    EXPECT_EQ(GameDefine::PersonalList.size(), 26u);
    // Each entry being strictly less than the next proves both that the list is sorted by value
    // and that it has no duplicates.
    for (size_t i = 1; i < GameDefine::PersonalList.size(); ++i) {
        EXPECT_LT(GameDefine::PersonalList[i - 1], GameDefine::PersonalList[i]);
    }
    for (int id : {401, 402, 901, 906}) {
        EXPECT_TRUE(GameDefine::isNGPersonal(static_cast<Personal>(id))) << id;
    }
    // These ids sit just outside the refused ranges 401 to 402 and 901 to 906, or belong to
    // ordinary characters.
    for (int id : {101, 209, 400, 403, 900, 907}) {
        EXPECT_FALSE(GameDefine::isNGPersonal(static_cast<Personal>(id))) << id;
    }
    Engine::Color grey = GameDefine::PersonalColor(Personal::Anwel);
    EXPECT_EQ(grey, (Engine::Color{0x8e / 255.0f, 0x8e / 255.0f, 0x8e / 255.0f, 1}));
    EXPECT_EQ(GameDefine::PersonalColor(Personal::Velisse), grey);
    EXPECT_EQ(GameDefine::PersonalColor(Personal::Vatsel), grey);
    EXPECT_EQ(GameDefine::PersonalColor(static_cast<Personal>(300)), Engine::Color::White());
    EXPECT_EQ(GameDefine::PersonalColor(Personal::Sefira),
              (Engine::Color{1, 0x86 / 255.0f, 0x25 / 255.0f, 1}));
    EXPECT_EQ(GameDefine::GroupColor(GameDefine::Group::Selvarra),
              (Engine::Color{0x42 / 255.0f, 0xc7 / 255.0f, 1, 1}));
    EXPECT_EQ(GameDefine::GroupColor(GameDefine::Group::Pastelia), Engine::Color::White());
    EXPECT_EQ(GameDefine::GroupString(GameDefine::Group::Orbetta), "Orbetta");
    EXPECT_EQ(GameDefine::GroupString(GameDefine::Group::Unknown), "");
    EXPECT_EQ(Brevant::Define::SaveDataDefine::GetTag(
                  Brevant::Define::SaveDataDefine::SaveDataTag::LastPlayedMusic),
              "SaveDataTag_LastPlayedMusic");
}

class GameDefineTextTest : public TestSupport::LocalizationFixture {};

TEST_F(GameDefineTextTest, CopyrightLinesOfCollaborationCharactersAndCards) {
    struct Case {
        int personalId;
        int memberId;
        const char* expected;
    } cases[] = {
        {901, 0, "©パステリア20"},
        {906, 11005101, "©パステリア20"},
        {101, 11005101, "©パステリア21"},
        {101, 11005109, "©パステリア21"},
        {0, 21004201, "©パステリア22"},
        {209, 21004209, "©パステリア22"},
        {101, 101, ""},
        {900, 11005110, ""},
        {907, 21004200, ""},
    };
    // The character id is looked at before the card: 906 with card 11005101 gives the 20 line,
    // while 101 with the same card gives the 21 line. The last two rows sit one step outside the
    // character range and one step outside a card range, and get an empty text.
    for (const Case& c : cases) {
        EXPECT_EQ(GameDefine::CopyRightPastelia(c.personalId, c.memberId), c.expected)
            << c.personalId << " " << c.memberId;
    }
}

}  // namespace
