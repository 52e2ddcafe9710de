#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/LocalizeUtil.h"
#include "player/tutorial/TutorialHelpBook.h"
#include "support/TestCatalogs.h"

namespace {
namespace TutorialBookTextsTests {

using Brevant::App::ClientData::TutorialHelpBook;
using Brevant::App::ClientData::TutorialPopup;
using Brevant::Common::PopUp::HelpPageData;
using Brevant::Common::PopUp::HelpPageType;
using Brevant::Localizer::LocalizeUtil;

// The help books make their keys from page numbers, so no search of the code for labels finds them: a
// missing text shows as its raw key on the help page a player opens.
TEST(TutorialBookTextsTest, EveryPageOfEveryHelpBookAndEveryPuzzleHintHasATextInTheGameCatalog) {
    TestSupport::ScopedTestCatalogs catalogs(BREVANT_TEST_LOCALES_DIR);
    std::vector<std::string> lacking;
    const auto check = [&lacking](const std::string& key) {
        if (LocalizeUtil::GetString(key) == key) {
            lacking.push_back(key);
        }
    };
    for (std::int32_t id = 1; id <= static_cast<std::int32_t>(TutorialPopup::TutorialTeamEdit2); ++id) {
        const auto popup = static_cast<TutorialPopup>(id);
        for (const HelpPageData& page : TutorialHelpBook::Pages(popup)) {
            if (page.PageType != HelpPageType::Subject) {
                check(page.Title);
            }
            check(page.Text);
        }
        check(TutorialHelpBook::PuzzleHint(popup));
    }
    EXPECT_EQ(std::vector<std::string>{}, lacking);
}

}  // namespace TutorialBookTextsTests
}  // namespace
