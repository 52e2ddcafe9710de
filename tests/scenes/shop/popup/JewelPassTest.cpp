/*
 * Checks how many days a jewel pass still has and which blocks its page shows for them. The first
 * test feeds tickets with ends placed around the start of the server's day to the day count. The
 * second builds the page from its template and drives the view directly, with no controller or
 * payment service in between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/DateUtil.h"
#include "platform/quenta/Ticket.h"
#include "scenes/shop/jewelpass/JewelPassController.h"
#include "scenes/shop/jewelpass/JewelPassTemplates.h"
#include "scenes/shop/jewelpass/JewelPassView.h"
#include "support/EngineFixture.h"
#include "support/ScopedTimeZone.h"
#include "support/TestCatalogs.h"

namespace {
namespace JewelPassTests {

using Brevant::Common::Utility::DateUtil;
using Brevant::Scenes::Shop::JewelPassController;
using Brevant::Scenes::Shop::JewelPassTemplates;
using Brevant::Scenes::Shop::JewelPassView;

class JewelPassTest : public TestSupport::EngineFixture {
protected:
    // The ticket ends below are written with a +00:00 offset, so on a UTC clock they read back as
    // the same hour and stay on the intended side of midnight.
    TestSupport::ScopedTimeZone utc{"UTC"};
    TestSupport::ScopedTestCatalogs catalogs{BREVANT_TEST_LOCALES_DIR};
};

// The ticket's end as the payment service writes it, `offset` from the start of the server's day.
std::optional<QuentaGameLib::Ticket> endingAt(Solvane::TimeSpan offset) {
    // Date() drops the time of day, so an offset of minus one minute means 23:59 yesterday at
    // whatever hour the test runs.
    const Solvane::DateTime end = DateUtil::Now().Date() + offset;
    return QuentaGameLib::Ticket{JewelPassController::AmenityLabel, end.ToString("yyyy-MM-dd'T'HH:mm:ss") + "+00:00"};
}

TEST_F(JewelPassTest, ThePassRunsUntilTheDayItEndsAndNotPastIt) {
    using Solvane::TimeSpan;
    EXPECT_EQ(JewelPassController::DaysLeft(std::nullopt), std::nullopt) << "no pass";
    EXPECT_EQ(JewelPassController::DaysLeft(endingAt(TimeSpan::FromMinutes(-1))), std::nullopt)
        << "ended before today's midnight";
    EXPECT_EQ(JewelPassController::DaysLeft(endingAt(TimeSpan::FromMinutes(1))), 0) << "ends early today";
    EXPECT_EQ(JewelPassController::DaysLeft(endingAt(TimeSpan::FromHours(23))), 0) << "ends late today";
    // Whole calendar days count: 3 days and 1 hour after midnight is 3, just as 1 minute and 23
    // hours are both 0.
    EXPECT_EQ(JewelPassController::DaysLeft(endingAt(TimeSpan::FromDays(3) + TimeSpan::FromHours(1))), 3);
    EXPECT_EQ(JewelPassController::DaysLeft(QuentaGameLib::Ticket{JewelPassController::AmenityLabel, "someday"}),
              std::nullopt)
        << "an end that does not read";
}

TEST_F(JewelPassTest, ARunningPassShowsItsDaysInTheOpenBlockAndTheBuyButtonIsNeverInteractable) {
    Engine::SceneObject* page = Engine::Template("JewelPassPage", JewelPassTemplates::BuildPassPage).Instantiate();
    JewelPassView& view = *page->GetComponent<JewelPassView>();
    for (const char* days : {"0", "", "12"}) {
        // The banner's picture is the screen tour's.
        view.SetUI({"", days});
        // The text "0" is a pass on its last day and still runs; the empty text stands for no
        // pass.
        const bool running = *days != '\0';
        EXPECT_EQ(view.objOpenBlcok->ActiveSelf(), running) << days;
        EXPECT_EQ(view.objCloseBlcok->ActiveSelf(), !running) << days;
        EXPECT_EQ(view.textLimit->Enabled(), running) << days;
        if (running) {
            EXPECT_EQ(view.textLimit->Text(), Solvane::CompositeFormat::Format(JewelPassView::LimitFormat, days));
        }
        EXPECT_FALSE(view.buttonBuy->Interactable()) << days;
    }
    view.SetActive(false);
    EXPECT_EQ(page->GetTransform()->LocalScale().x, 0.0f);
    view.SetActive(true);
    EXPECT_EQ(page->GetTransform()->LocalScale().x, 1.0f);
}

}  // namespace JewelPassTests
}  // namespace
