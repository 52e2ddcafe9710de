/*
 * Holds the page numbers of each tutorial popup and turns them into help pages and hint keys.
 * Pages picks one book, or two for the joined popup, and append writes its subject page and
 * content pages in table order. Every key is a prefix plus a padded number made by key(), and
 * nothing here looks a text up, so a number needs a matching catalog entry to show properly. The
 * table is constant and shared by all calls.
 */
#include "player/tutorial/TutorialHelpBook.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace Brevant::App::ClientData {

namespace {
namespace TutorialBookTable {

using Common::PopUp::HelpDisplayType;
using Common::PopUp::HelpPageData;
using Common::PopUp::HelpPageType;

// A content page: its picture and the numbers of its title and text keys.
struct Content {
    // The three are separate because pages can share a title while differing in picture and text:
    // {103, 102, 103} shows picture 103 and text 103 under title 102.
    std::int32_t sprite, title, text;
};
// A page whose picture, title and text share one number.
constexpr Content same(std::int32_t n) {
    return {n, n, n};
}

// The subject number is independent of the row: row 11 has subject 12, and row 12 has none.
struct Book {
    std::int32_t subject;  // 0: no subject page
    std::vector<Content> pages;
};

// By popup id, from None (0) to CrossVoice (55); TutorialTeamEdit2 joins two of them.
const std::array<Book, 56>& books() {
    // Rows are found by position alone, so a row inserted or removed in the middle gives every
    // later popup the wrong book; new ones belong at the end, with the array size raised. A
    // surplus row fails to compile, but a missing one only leaves an empty book at the end. The
    // table is built on the first call and lives until the program ends, so the returned reference
    // stays valid.
    static const std::array<Book, 56> table = {{
        {0, {}},
        {1, {same(1)}},
        {2, {same(23), same(2), same(99)}},
        {3, {same(3)}},
        {4, {same(4), same(20)}},
        {5, {same(8), same(28)}},
        {6, {same(18)}},
        {7, {same(21)}},
        {8, {same(9)}},
        {9, {same(10)}},
        {10, {same(11), {116, 11, 116}}},
        {12, {same(14), same(15), same(16)}},
        {0, {same(13)}},
        {14, {same(17), same(98)}},
        {0, {same(100), same(22)}},
        {16, {same(24), same(5)}},
        {17, {same(6)}},
        {18, {same(7)}},
        {19, {same(53), same(29), same(30)}},
        {0, {same(31)}},
        {20, {same(32), same(33)}},
        {0, {same(55)}},
        {0, {same(60)}},
        {21, {same(34), same(35), same(36)}},
        {22, {same(37), same(38), same(39)}},
        {23, {same(40), same(41)}},
        {24, {same(42), same(43)}},
        {0, {same(66), same(67)}},
        {0, {same(56)}},
        {0, {same(57)}},
        {58, {same(58), same(59)}},
        {61, {same(61), same(62)}},
        {63, {same(63), same(64), same(65)}},
        {0, {same(68), same(69), same(70), same(71)}},
        {73, {same(73), same(88)}},
        {0, {same(89)}},
        {0, {same(90)}},
        {0, {same(91), same(92)}},
        {93, {same(101), same(93), same(94)}},
        {0, {same(95), same(96), same(97)}},
        {0, {same(83)}},
        {0, {same(84), same(85)}},
        {0, {same(84), same(86)}},
        {0, {same(76)}},
        {0, {same(78), same(77)}},
        {79, {same(79), same(80), same(82)}},
        {0, {same(81)}},
        {0, {same(72)}},
        {0, {same(102), {103, 102, 103}, {104, 102, 104}, {105, 102, 105}}},
        {0,
         {{117, 103, 117},
          {118, 103, 118},
          {106, 103, 106},
          {107, 103, 107},
          {108, 103, 108},
          {109, 103, 109},
          {110, 103, 110}}},
        {0, {{111, 104, 111}, {112, 104, 122}}},
        {0, {{113, 105, 113}}},
        {0, {{115, 106, 115}}},
        {0, {{119, 107, 119}}},
        {0, {{120, 108, 120}, {121, 109, 121}}},
        {0, {{122, 110, 123}, {123, 111, 125}}},
    }};
    return table;
}

std::string key(const char* prefix, std::int32_t number) {
    char digits[16];
    // Pads to four digits, so 46 with the text prefix gives TutorialPopupText_0046. A longer
    // number is not cut, and 16 characters hold any 32-bit value with its sign and terminator.
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(number));
    return std::string(prefix) + digits;
}

HelpPageData subjectPage(std::int32_t subject) {
    HelpPageData page;
    page.PageType = HelpPageType::Subject;
    // The title is a single ideographic space, not a catalog key; picture and display type keep
    // their defaults.
    page.Title = "\u3000";
    page.Text = key("TutorialSubject_", subject);
    return page;
}

HelpPageData contentPage(const Content& content) {
    HelpPageData page;
    page.DispType = HelpDisplayType::Tutorial;
    page.SpriteID = content.sprite;
    page.Title = key("TutorialPopupTitle_", content.title);
    page.Text = key("TutorialPopupText_", content.text);
    return page;
}

void append(std::vector<HelpPageData>& pages, const Book& book) {
    if (book.subject != 0) {
        pages.push_back(subjectPage(book.subject));
    }
    for (const Content& content : book.pages) {
        pages.push_back(contentPage(content));
    }
}

}  // namespace TutorialBookTable
}  // namespace

std::vector<Common::PopUp::HelpPageData> TutorialHelpBook::Pages(TutorialPopup index) {
    using namespace TutorialBookTable;
    std::vector<HelpPageData> pages;
    const auto id = static_cast<std::int32_t>(index);
    // Tested before the range check, so this popup's own number never selects a row. The
    // CrossVoice row has no subject, so its two pages follow the team-edit pages directly.
    if (index == TutorialPopup::TutorialTeamEdit2) {
        append(pages, books()[static_cast<std::size_t>(TutorialPopup::TutorialTeamEdit)]);
        append(pages, books()[static_cast<std::size_t>(TutorialPopup::CrossVoice)]);
    } else if (id > 0 && static_cast<std::size_t>(id) < books().size()) {
        append(pages, books()[static_cast<std::size_t>(id)]);
    }
    return pages;
}

std::string TutorialHelpBook::PuzzleHint(TutorialPopup index) {
    using enum TutorialPopup;
    // The hints for mission stages 2 to 5 (36, 39, 41, 43) reuse the text of the last page in rows
    // 23 to 26, so rewording one of those catalog entries changes both the popup and the hint.
    static constexpr std::array<std::pair<TutorialPopup, std::int32_t>, 12> hints = {{
        {PazzulTap, 46},
        {PazzleLongChain, 47},
        {PazzleLongChain2, 48},
        {PazzleBomb, 49},
        {PazzleShowTime1, 50},
        {PazzleShowTime2, 51},
        {MissionStage1, 54},
        {MissionStage1Skill, 87},
        {MissionStage2, 36},
        {MissionStage3, 39},
        {MissionStage4, 41},
        {MissionStage5, 43},
    }};
    for (const auto& [popup, number] : hints) {
        if (popup == index) {
            return TutorialBookTable::key("TutorialPopupText_", number);
        }
    }
    // A popup without a hint of its own falls back to the PazzulTap text, so the result is never
    // empty.
    return TutorialBookTable::key("TutorialPopupText_", 46);
}

}  // namespace Brevant::App::ClientData
