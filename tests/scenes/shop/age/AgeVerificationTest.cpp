/*
 * Checks the shop's birth-date registration, from reading the three typed fields to the popup, its
 * confirmation and the button that opens it. Two plain tests call AgeVerificationLogic directly
 * with a clock they pass in; the fixture tests drive popups through their frames and settle
 * between steps. There the date goes from the popup's Yes to a confirmation, whose Yes sends
 * registerAge, and closing the notice that follows runs the callback counted in registered. What
 * was sent is read from the plugin's recorded calls, and what the player sees from the open
 * frames. The fixture pins the server's clock, because whether a birthday is refused or a minor's
 * depends on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/ServerTime.h"
#include "framework/navigation/MCSceneAssets.h"
#include "network/wrapper/GameLibErrorHandler.h"
#include "platform/PaymentFixture.h"
#include "player/DataManager.h"
#include "scenes/shop/age/AgeVerificationController.h"
#include "scenes/shop/age/AgeVerificationLogic.h"
#include "scenes/shop/age/ShopAgeTemplates.h"
#include "scenes/shop/age/UIDialogConfirmAgeVerification.h"
#include "scenes/shop/age/UIDialogVerifyAge.h"
#include "scenes/shop/age/ShopAgeVerificationButton.h"
#include "scenes/shop/purchase/PurchaseGameLibAgeManager.h"
#include "scenes/shop/ShopController.h"
#include "scenes/shop/ShopPopupFixture.h"
#include "support/TempDir.h"
#include "support/TestCatalogs.h"
#include "ui/common/LoadingSignTemplate.h"
#include "ui/popup/UIPopupController.h"
#include "ui/popup/UIPopupFramePrefab.h"
#include "ui/popup/UIPopupInnerText.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/UIButton.h"

namespace {
namespace AgeVerificationTests {

using Brevant::Localizer::LocalizeUtil;
using Brevant::Scenes::Shop::AgeVerificationController;
using Brevant::Scenes::Shop::AgeVerificationLogic;
using Brevant::Scenes::Shop::ShopAgeTemplates;
using Brevant::UI::LoadingSign;
using Brevant::UI::UIPopupController;
using Brevant::UI::UIPopupFramePrefab;
using Brevant::UI::Dialog::UIDialogConfirmAgeVerification;
using Brevant::UI::Dialog::UIDialogVerifyAge;
using QuentaGameLib::AgeVerification;
using Solvane::DateTime;

// The shop's popups on the server's 10 May 2024.
class AgeVerificationTest : public ShopTests::ShopPopupFixture {
protected:
    // The clock is pinned before SignIn, so signing in already runs on the fixed day. On that day
    // someone born on 2004-05-10 has just turned twenty, while 2004-05-11 is still a minor's
    // birthday; tests below count on that border.
    void SetUp() override {
        ShopPopupFixture::SetUp();
        Solvane::Http::Util::ServerTime::SetNow(DateTime(2024, 5, 10, 12, 0, 0));
        SignIn();
    }

    // The callback captures the fixture and counts on it, so the popup must not outlive the test.
    // The pointer is not owned: closing the popup's frame ends its use. Settling first means the
    // view can be typed into as soon as this returns.
    AgeVerificationController* openPopup() {
        AgeVerificationController* popup = AgeVerificationController::Open([this] { ++registered; });
        settle();
        return popup;
    }
    // Sets the texts without going through key input; the digit test below injects characters
    // instead, because there the typing itself is what is checked.
    static void typeDate(AgeVerificationController& popup, const char* year, const char* month, const char* day) {
        popup.view->yearText->SetText(year);
        popup.view->monthText->SetText(month);
        popup.view->dayText->SetText(day);
    }
    // The last frame in the list is the front one. At least one frame must be open, since back()
    // on an empty list is undefined.
    static void closeFront() {
        frames().back()->Close();
        settle();
    }

    // A count instead of a flag, so a callback that ran twice would show up as 2.
    int registered = 0;
};

// Reading pads the year to four digits and the month and day to two, then demands a real calendar
// date: "2001", "2", "3" becomes 2001-02-03, while 30 February has no date to become. An empty
// month turns into 00 and is refused the same way.
TEST(AgeVerificationLogicTest, TheTypedFieldsArePaddedAndReadAsACalendarDateFrom1900ToToday) {
    // The time of day is deliberately past midnight: 2024/5/10 must still be accepted at 15:30,
    // and 2024/5/11 refused although it is less than a day ahead.
    const DateTime today(2024, 5, 10, 15, 30, 0);
    const struct {
        const char* year;
        const char* month;
        const char* day;
        // nullopt stands for a refused date, which the comparison below tells apart from any text.
        std::optional<std::string> birthday;
    } cases[] = {
        {"1", "2", "3", std::nullopt},  // 0001/02/03, before 1900
        {"2001", "2", "30", std::nullopt},
        {"2001", "2", "3", "2001-02-03"},
        {"2001", "02", "03", "2001-02-03"},
        {"", "", "", std::nullopt},  // 0000/00/00
        {"2001", "", "3", std::nullopt},
        {"1900", "1", "1", "1900-01-01"},
        {"1899", "12", "31", std::nullopt},
        {"2004", "2", "29", "2004-02-29"},
        {"2003", "2", "29", std::nullopt},
        {"2024", "5", "10", "2024-05-10"},
        {"2024", "5", "11", std::nullopt},  // after the server's today
        {"20011", "2", "3", std::nullopt},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the trace names the row that
    // failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + "/" + c.month + "/" + c.day);
        EXPECT_EQ(AgeVerificationLogic::ReadBirthday(c.year, c.month, c.day, today), c.birthday);
    }
}

// A minor is someone under twenty full calendar years. Born 2004-05-11, a player is still nineteen
// at the last second of 10 May 2024; born a day earlier, the same player is twenty from midnight
// on. Text that does not read as a date, such as month 13, gives false, so false by itself does
// not prove an adult birthday.
TEST(AgeVerificationLogicTest, AgeIsCountedFromTheFirstMomentOfTheBirthdayByCalendarYears) {
    const struct {
        const char* birthday;
        DateTime now;
        bool minor;
    } cases[] = {
        {"2004-05-10", DateTime(2024, 5, 10, 0, 0, 0), false},
        {"2004-05-11", DateTime(2024, 5, 10, 23, 59, 59), true},
        {"2004-02-29", DateTime(2024, 2, 28, 23, 0, 0), true},
        {"2004-02-29", DateTime(2024, 2, 29), false},
        {"2004-02-29", DateTime(2023, 2, 28), true},
        {"2004-02-29", DateTime(2023, 3, 1), true},
        // 2100 is a common year: a 29 February birthday is reached on 1 March.
        {"2080-02-29", DateTime(2100, 2, 28, 23, 59, 59), true},
        {"2080-02-29", DateTime(2100, 3, 1), false},
        {"1990-04-01", DateTime(2024, 5, 10), false},
        {"not a date", DateTime(2024, 5, 10), false},
        {"2004-13-01", DateTime(2024, 5, 10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.birthday) + " at " + c.now.ToString("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(AgeVerificationLogic::isMinor(c.birthday, c.now), c.minor);
    }
}

// The filter works per character, dropping what is not a digit and keeping the rest: "2a0!0"
// leaves 2, 0 and 0.
TEST_F(AgeVerificationTest, OnlyDigitsCanBeTypedIntoTheFields) {
    AgeVerificationController* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // Injected text goes to the focused field, so the focus has to move before the month is typed.
    popup->view->yearText->Focus();
    Engine::Input::InjectText("2a0!0");
    // The injected characters are taken up in the next frame; the view is read after it.
    Frames(1);
    EXPECT_EQ(popup->view->Year(), "200");
    popup->view->monthText->Focus();
    Engine::Input::InjectText("１2x");
    Frames(1);
    EXPECT_EQ(popup->view->Month(), "2") << "a full-width digit is not one of '0' to '9'";
}

TEST_F(AgeVerificationTest, ARefusedDateShowsTheNoticeAndSendsNothing) {
    AgeVerificationController* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // One date for each way to be refused: before 1900, not in the calendar, nothing typed, and
    // after the pinned today.
    const char* refused[][3] = {{"1", "2", "3"}, {"2001", "2", "30"}, {"", "", ""}, {"2024", "5", "11"}};
    for (const auto& date : refused) {
        SCOPED_TRACE(std::string(date[0]) + "/" + date[1] + "/" + date[2]);
        typeDate(*popup, date[0], date[1], date[2]);
        frameOf(*popup).OnClickYes();
        settle();
        EXPECT_EQ(frontText(), LocalizeUtil::GetString(AgeVerificationLogic::InvalidInputKey));
        // Closing the notice must leave the popup alone in front, which is also what the next date
        // needs to start from.
        closeFront();
        ASSERT_EQ(frames().size(), 1u) << "the popup stays for another try";
        EXPECT_EQ(frames().back(), &frameOf(*popup));
    }
    // Checked after the loop, so these cover the four attempts together.
    EXPECT_EQ(plugin->CountOf("registerAge"), 0u);
    EXPECT_EQ(registered, 0);
}

// Follows the whole successful path and looks at the state between its steps: nothing sent before
// the confirmation, the loading sign during the request, the notice after it, and the callback
// once the notice is closed.
TEST_F(AgeVerificationTest, AConfirmedDateIsRegisteredAndClosingTheNoticeClosesThePopupOnce) {
    AgeVerificationController* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    UIPopupFramePrefab* popupFrame = &frameOf(*popup);
    EXPECT_EQ(popupFrame->TitleText(), LocalizeUtil::GetString(AgeVerificationController::TitleKey));
    typeDate(*popup, "2001", "2", "3");
    popupFrame->OnClickYes();
    settle();
    auto* confirmation = Engine::SceneObject::FindComponentOfType<UIDialogConfirmAgeVerification>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->view->birthDayText->Text(),
              LocalizeUtil::GetString(ShopAgeTemplates::BirthDayFormatKey, "2001", "2", "3"))
        << "the month is shown as typed";
    EXPECT_EQ(plugin->CountOf("registerAge"), 0u) << "nothing is sent before the confirmation";

    frameOf(*confirmation).OnClickYes();
    // A single frame, because settling here would run past the request and the loading sign would
    // be gone again.
    Frames(1);
    EXPECT_TRUE(LoadingSign::IsEnabled());
    settle();
    EXPECT_EQ(frontText(), LocalizeUtil::GetString(AgeVerificationLogic::RegisteredKey));
    EXPECT_EQ(registered, 0) << "the popup waits for the notice";
    // A fatal check, so the loop below is known to meet exactly one registerAge call and its
    // argument check cannot be skipped silently.
    ASSERT_EQ(plugin->CountOf("registerAge"), 1u);
    for (const Platform::NativeCall& call : plugin->Calls()) {
        if (call.method == "registerAge") {
            // The arguments are recorded as text. The date goes out padded, unlike the "2" shown
            // in the confirmation, and "false" is the minor flag, since this birthday makes the
            // player 23.
            EXPECT_THAT(call.arguments, testing::ElementsAre("false", "2001-02-03"));
        }
    }
    EXPECT_EQ(plugin->CountOf("verifyAge"), 1u) << "the registered group is asked and kept";

    // One close empties the whole list: the popup behind the notice goes with it.
    closeFront();
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(registered, 1);
    EXPECT_FALSE(LoadingSign::IsEnabled());
}

TEST_F(AgeVerificationTest, AMinorsBirthdayIsRegisteredAsAMinorsByTheServerDate) {
    AgeVerificationController* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // Twenty is reached on 11 May 2024, one day after the pinned date, so the flag must be "true".
    // Taken from the device's own clock, the same birthday would already count as an adult's.
    typeDate(*popup, "2004", "5", "11");
    frameOf(*popup).OnClickYes();
    settle();
    frameOf(*Engine::SceneObject::FindComponentOfType<UIDialogConfirmAgeVerification>()).OnClickYes();
    settle();
    ASSERT_EQ(plugin->CountOf("registerAge"), 1u);
    for (const Platform::NativeCall& call : plugin->Calls()) {
        if (call.method == "registerAge") {
            EXPECT_THAT(call.arguments, testing::ElementsAre("true", "2004-05-11"));
        }
    }
}

TEST_F(AgeVerificationTest, ConfirmationNoGoesBackToTheFieldsAndPopupNoClosesWithoutRegistering) {
    AgeVerificationController* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    typeDate(*popup, "2001", "2", "3");
    frameOf(*popup).OnClickYes();
    settle();
    // No on the confirmation takes back just that step; the popup and its typed year remain, so
    // the player can correct the date.
    frameOf(*Engine::SceneObject::FindComponentOfType<UIDialogConfirmAgeVerification>()).OnClickNo();
    settle();
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(popup->view->Year(), "2001");
    frameOf(*popup).OnClickNo();
    settle();
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(plugin->CountOf("registerAge"), 0u);
    EXPECT_EQ(registered, 0);
}

TEST_F(AgeVerificationTest, AFailedRegistrationShowsThePaymentErrorAndKeepsThePopup) {
    // The failure is set up before the popup opens, so the registration sent by the confirmation
    // meets it.
    plugin->InjectFailure("registerAge", 15001, QuentaGameLib::ErrorLevelType::Warning);
    AgeVerificationController* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    typeDate(*popup, "2001", "2", "3");
    frameOf(*popup).OnClickYes();
    settle();
    frameOf(*Engine::SceneObject::FindComponentOfType<UIDialogConfirmAgeVerification>()).OnClickYes();
    settle();
    // A failure has to undo what the request put up, the sign and the touch lock, or the player
    // could not try again in the popup that stays.
    EXPECT_FALSE(LoadingSign::IsEnabled());
    EXPECT_TRUE(popup->context().TouchEnable()) << "touch is given back";
    ASSERT_EQ(frames().size(), 2u) << "the error dialog over the popup";
    EXPECT_NE(frontText(), LocalizeUtil::GetString(AgeVerificationLogic::RegisteredKey));
    closeFront();
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames().back(), &frameOf(*popup));
    EXPECT_EQ(registered, 0);
}

// A shop page with the age-check button, as the shop's templates place it.
class ShopAgeVerificationButtonTest : public AgeVerificationTest {
protected:
    // Each call builds a new page and returns the button inside it. The page owns the button, so
    // whoever wants it gone destroys the page.
    Brevant::UI::UIButton* addButton() {
        Engine::SceneObject* page = Engine::SceneObject::Create("ShopPage");
        ShopAgeTemplates::AddAgeCheckButton(page->GetTransform(), {});
        return page->GetComponentInChildren<Brevant::UI::UIButton>();
    }
    void click(Brevant::UI::UIButton& button) {
        button.Click();
        settle();
    }
    // Registers through the payment call itself, without the popup. The minor flag is passed on as
    // given and not worked out from the birthday, so the two must agree. The callback writes to a
    // local, which is why its arrival is checked before returning; a failed check here leaves this
    // helper, not the calling test.
    void registerStraight(bool isMinor, const char* birthday) {
        bool done = false;
        QuentaGameLib::Payment::registerAge(isMinor, birthday, [&] { done = true; }, KeepFailure());
        Frames(2);
        ASSERT_TRUE(done);
    }
};

TEST_F(ShopAgeVerificationButtonTest, AnUnregisteredPlayerGetsTheBirthDatePopup) {
    Brevant::UI::UIButton* button = addButton();
    ASSERT_NE(button, nullptr);
    click(*button);
    EXPECT_NE(Engine::SceneObject::FindComponentOfType<AgeVerificationController>(), nullptr);
    EXPECT_EQ(Engine::SceneObject::FindComponentOfType<UIDialogVerifyAge>(), nullptr);
    EXPECT_EQ(plugin->CountOf("registerAge"), 0u) << "the button never registers";
}

// On the pinned day the three birthdays give ages of 12, 18 and 34, one for each label.
TEST_F(ShopAgeVerificationButtonTest, ARegisteredPlayerGetsTheGroupAndASecondClickAsksNothing) {
    const struct {
        bool isMinor;
        const char* birthday;
        const char* labelKey;
    } cases[] = {
        {true, "2012-01-01", ShopAgeTemplates::JuniorLabelKey},
        {true, "2006-01-01", ShopAgeTemplates::SeniorLabelKey},
        {false, "1990-01-01", ShopAgeTemplates::AdultLabelKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birthday);
        // The group is kept between clicks, so without this the second case would show the first
        // one's group and ask nothing.
        Solvane::Purchase::PurchaseGameLibAgeManager::ClearCache();
        registerStraight(c.isMinor, c.birthday);
        Brevant::UI::UIButton* button = addButton();
        // Taken after the registration, so the comparisons below count the click's own request.
        const std::size_t asked = plugin->CountOf("verifyAge");
        click(*button);
        auto* display = Engine::SceneObject::FindComponentOfType<UIDialogVerifyAge>();
        ASSERT_NE(display, nullptr);
        const std::string name = UIDialogVerifyAge::GroupName(LocalizeUtil::GetString(c.labelKey), ':');
        // Guards the next check: with an empty name the line could match without showing a group.
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(display->view->ageGroupText->Text(), LocalizeUtil::GetString(UIDialogVerifyAge::GroupLineKey, name));
        EXPECT_EQ(frameOf(*display).TitleText(), LocalizeUtil::GetString(AgeVerificationController::TitleKey));
        EXPECT_EQ(plugin->CountOf("verifyAge"), asked + 1);
        closeFront();
        click(*button);
        EXPECT_NE(Engine::SceneObject::FindComponentOfType<UIDialogVerifyAge>(), nullptr);
        EXPECT_EQ(plugin->CountOf("verifyAge"), asked + 1) << "the kept group shows without a request";
        closeFront();
        // Removes the page through the button's parent, so the next case starts without this one's
        // button.
        Engine::Destroy(button->GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
        Frames(1);
    }
}

TEST_F(ShopAgeVerificationButtonTest, TheShopsProductPageHoldsTheButtonAndItsCloseClosesTheShop) {
    using Brevant::UI::ShopController;
    // Empty until the shop reports its close, which keeps "not closed yet" apart from a close with
    // a total of 0.
    std::optional<std::uint64_t> closedWith;
    ShopController::OpenShop([&closedWith](std::uint64_t total) { closedWith = total; });
    settle();
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(frames().back()->TitleText(), ShopController::TitleOf(ShopController::ShopType::Gold));
    auto* button = frames().back()->GetSceneObject()->GetComponentInChildren<Brevant::Scenes::Shop::ShopAgeVerificationButton>();
    ASSERT_NE(button, nullptr);
    click(*button->GetSceneObject()->GetComponent<Brevant::UI::UIButton>());
    EXPECT_NE(Engine::SceneObject::FindComponentOfType<AgeVerificationController>(), nullptr);
    // The birth-date popup is in front of the shop here; the second closeFront below then reaches
    // the shop's own frame.
    closeFront();
    EXPECT_FALSE(closedWith) << "the birth-date popup's No leaves the shop open";
    EXPECT_TRUE(ShopController::IsOpen());
    closeFront();
    EXPECT_FALSE(ShopController::IsOpen());
    // An empty optional equals no number, so this also proves that the close callback ran.
    EXPECT_EQ(closedWith, Brevant::Core::Manager::DataManager::Instance().User().JewelTotal())
        << "the start-up's sync reported the total";
}

// Cuts at the first delimiter and drops the rest, later delimiters included. A label without one
// comes back whole, and one that starts with it gives an empty name.
TEST(UIDialogVerifyAgeTest, TheGroupNameIsTheLabelUpToTheFirstDelimiter) {
    EXPECT_EQ(UIDialogVerifyAge::GroupName("adult:no limit:ever", ':'), "adult");
    EXPECT_EQ(UIDialogVerifyAge::GroupName("no delimiter", ':'), "no delimiter");
    EXPECT_EQ(UIDialogVerifyAge::GroupName(":leading", ':'), "");
    EXPECT_EQ(UIDialogVerifyAge::GroupName("a/b", '/'), "a");
}

}  // namespace AgeVerificationTests
}  // namespace
