/*
 * Checks the page lists that generatePageData builds for a popup and the hint keys that
 * generatePuzzleHelp picks. A page is flattened to one string by shorthand, book collects these
 * strings for a whole popup, and content builds the string expected for a content page, so the
 * tests compare plain string vectors. Fields left out of the string are checked inside shorthand,
 * so a comparison through book covers them as well. Both functions are static, and no scene or
 * storage is set up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "player/tutorial/Tutorial.h"

namespace {
namespace TutorialHelpBookTests {

using Brevant::App::ClientData::Tutorial;
using Brevant::Common::PopUp::HelpDisplayType;
using Brevant::Common::PopUp::HelpPageData;
using Brevant::Common::PopUp::HelpPageType;
using Popup = Tutorial::TutorialPopup;

// A page as "subject" or "picture/title/text", so that a whole book reads as one line.
std::string shorthand(const HelpPageData& page) {
    // A subject page has no picture (-1) and a single full-width space as title, so only its text
    // is left to compare.
    if (page.PageType == HelpPageType::Subject) {
        EXPECT_EQ(page.DispType, HelpDisplayType::Help);
        EXPECT_EQ(page.SpriteID, -1);
        EXPECT_EQ(page.Title, "\u3000");
        return page.Text;
    }
    // These are EXPECT checks, so a wrong field is reported and the string is still returned for
    // the comparison of the whole book.
    EXPECT_EQ(page.DispType, HelpDisplayType::Tutorial);
    EXPECT_TRUE(page.SpritePath.empty());
    return std::to_string(page.SpriteID) + "/" + page.Title + "/" + page.Text;
}

std::vector<std::string> book(Popup popup) {
    std::vector<std::string> pages;
    for (const HelpPageData& page : Tutorial::generatePageData(popup)) {
        pages.push_back(shorthand(page));
    }
    return pages;
}

// The picture and the two key suffixes are passed separately because they can differ: content(116,
// "0011", "0116") gives "116/TutorialPopupTitle_0011/TutorialPopupText_0116".
std::string content(std::int32_t sprite, const char* title, const char* text) {
    return std::to_string(sprite) + "/TutorialPopupTitle_" + title + "/TutorialPopupText_" + text;
}

TEST(TutorialHelpBookTest, EachPopupGivesItsSubjectPageThenItsContentPages) {
    struct Case {
        Popup popup;
        std::vector<std::string> pages;
    };
    // None and ids outside 1 to 56 give an empty book. Some books, such as GameCycle, have no
    // subject page, and the order matters: PazzleLongChain runs 23, 2, 99.
    const std::vector<Case> cases = {
        {Popup::None, {}},
        {static_cast<Popup>(57), {}},
        {static_cast<Popup>(-1), {}},
        {Popup::PazzulTap, {"TutorialSubject_0001", content(1, "0001", "0001")}},
        {Popup::PazzleLongChain,
         {"TutorialSubject_0002", content(23, "0023", "0023"), content(2, "0002", "0002"),
          content(99, "0099", "0099")}},
        {Popup::TeamEdit,
         {"TutorialSubject_0010", content(11, "0011", "0011"), content(116, "0011", "0116")}},
        {Popup::GameMode,
         {"TutorialSubject_0012", content(14, "0014", "0014"), content(15, "0015", "0015"),
          content(16, "0016", "0016")}},
        {Popup::GameCycle, {content(13, "0013", "0013")}},
        {Popup::TutorialScoreAttack,
         {"TutorialSubject_0093", content(101, "0101", "0101"), content(93, "0093", "0093"),
          content(94, "0094", "0094")}},
        {Popup::TutorialCardStrength, {content(111, "0104", "0111"), content(112, "0104", "0122")}},
        {Popup::CrossVoice, {content(122, "0110", "0123"), content(123, "0111", "0125")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.popup));
        EXPECT_EQ(book(c.popup), c.pages);
    }
}

TEST(TutorialHelpBookTest, TheSecondTeamEditingBookIsTheTeamEditingBookThenTheCrossVoiceBook) {
    std::vector<std::string> joined = book(Popup::TutorialTeamEdit);
    const std::vector<std::string> voice = book(Popup::CrossVoice);
    // Stops here on a wrong size, because front and back need a vector that is not empty.
    ASSERT_EQ(joined.size(), 7u);
    EXPECT_EQ(joined.front(), content(117, "0103", "0117"));
    EXPECT_EQ(joined.back(), content(110, "0103", "0110"));
    // The seven team editing pages are extended in place with the two CrossVoice pages, which
    // gives the nine checked below.
    joined.insert(joined.end(), voice.begin(), voice.end());
    EXPECT_EQ(book(Popup::TutorialTeamEdit2), joined);
    EXPECT_EQ(joined.size(), 9u);
}

TEST(TutorialHelpBookTest, EveryIdHasABookAndThePuzzleHintsFallBackToTheTapHint) {
    // The upper bound is written out, so a popup id added after 56 is covered only once this loop
    // is extended.
    for (std::int32_t id = 1; id <= 56; ++id) {
        EXPECT_FALSE(Tutorial::generatePageData(static_cast<Popup>(id)).empty()) << id;
    }
    struct Case {
        Popup popup;
        const char* hint;
    };
    // PazzulTap, PazzleTutorialEnd and None share the hint 0046, which is the fallback; the
    // mission stages have hints of their own.
    const std::vector<Case> cases = {
        {Popup::PazzulTap, "TutorialPopupText_0046"},
        {Popup::PazzleShowTime2, "TutorialPopupText_0051"},
        {Popup::MissionStage1, "TutorialPopupText_0054"},
        {Popup::MissionStage1Skill, "TutorialPopupText_0087"},
        {Popup::MissionStage2, "TutorialPopupText_0036"},
        {Popup::MissionStage5, "TutorialPopupText_0043"},
        {Popup::PazzleTutorialEnd, "TutorialPopupText_0046"},
        {Popup::None, "TutorialPopupText_0046"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tutorial::generatePuzzleHelp(c.popup), c.hint) << static_cast<int>(c.popup);
    }
}

}  // namespace TutorialHelpBookTests
}  // namespace
