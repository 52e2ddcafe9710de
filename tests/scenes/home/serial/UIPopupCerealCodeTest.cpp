/*
 * Drives the serial code entry from typed text to its outcome: a refusal on the device, a refusal
 * by the service, a logical error, or a reward popup that replaces the entry. Tests set the
 * service's answer with sample, type and press through send, then wait with until, because the
 * answer arrives some frames later. The campaign types in DataManager and the entry reference are
 * shared state that SetUp fills and tests may replace. The request count and the sent payload show
 * what really left the device.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "player/DataManager.h"
#include "scenes/home/serial/SerialCodeTemplates.h"
#include "scenes/home/serial/UIPopupCerealCodeController.h"
#include "scenes/home/serial/UIPopupCerealCodeGetController.h"
#include "services/ServiceFixture.h"
#include "services/calls/serial/SerialCodeService.h"
#include "services/serial/SerialCodeText.h"

namespace {
namespace UIPopupCerealCodeTests {

using Brevant::Core::Manager::DataManager;
using Brevant::Data::Service::Menu::SerialCode::SerialCodeService;
using Brevant::Data::TypeMap::Menu::SerialCode::SerialCodeText;
using Brevant::Scenes::Menu::UIPopupCerealCodeController;
using Brevant::Scenes::Menu::UIPopupCerealCodeGetController;

// The one service address these tests use, as the key for setting its answer, counting requests
// and reading the payload.
constexpr const char* Path = SerialCodeService::SendSerialCodeUrl;

// The entry opened from the menu's set while a serial-code campaign of types 3 then 1 runs.
class UIPopupCerealCodeTest : public ServiceTests::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        auto* menu = Engine::SceneObject::Create("MenuAssets")->AddComponent<Brevant::Core::PellamMC::MCSceneAssets>();
        menu->DirectoryName = "Menu";
        menu->Assets = Brevant::Scenes::Menu::SerialCodeTemplates::Set();
        DataManager::Instance().CampaignInfo = {true, {3, 1}};
        // The popup is opened after the menu's set and the campaign are in place. The assertions
        // below stop a test early, since send dereferences both the entry and its input field.
        entry = UIPopupCerealCodeController::Open();
        ASSERT_NE(entry.Get(), nullptr);
        ASSERT_NE(entry->inputCode.Get(), nullptr);
    }

    // Replaces the whole text and presses OK once. A refusal found on the device is visible as
    // soon as this returns; an answer from the service has to be waited for, unless the test's
    // sample comes back at once.
    void send(const std::string& typed) {
        entry->inputCode->SetText(typed);
        entry->OnClickOK();
    }
    static bool refusedShown() {
        return Shown(Brevant::Localizer::LocalizeUtil::GetString(SerialCodeText::RefusedMessage));
    }
    // Closes the notice over the entry.
    static void closeNotice() {
        // Needs at least one open dialog, since back() on an empty list is undefined. The count is
        // taken before the press, so the wait ends when the notice has really gone and the next
        // refusal cannot be mistaken for this one.
        const std::size_t open = Dialogs().size();
        Dialogs().back()->BottomClose().Press();
        until([open] { return Dialogs().size() < open; });
    }

    // Goes empty once the entry closes itself for its reward.
    Engine::Ref<UIPopupCerealCodeController> entry;
};

TEST_F(UIPopupCerealCodeTest, ACodeThatIsNotSixteenDigitsIsRefusedOnTheDevice) {
    // In turn: sixteen digits with three spaces, fifteen digits, seventeen, nothing, and sixteen
    // characters of which one is a full-width digit. The last shows that counting characters is
    // not enough; the digits must be ASCII.
    for (const std::string typed : {"1234 5678 9012 3456", "123456789012345", "12345678901234567", "",
                                    "12345678901234５6"}) {
        SCOPED_TRACE(typed);
        send(typed);
        EXPECT_TRUE(refusedShown());
        EXPECT_FALSE(entry->isProcessing);
        closeNotice();
    }
    // Checked after the loop, so it covers the five attempts together.
    EXPECT_EQ(requestsTo(Path), 0u);
}

TEST_F(UIPopupCerealCodeTest, WithoutACampaignTypeTheEntryIsRefused) {
    // The entry is already open with types 3 and 1, so a refusal here also shows that the list is
    // read when OK is pressed. The code itself is well formed, which leaves the empty list as the
    // reason.
    DataManager::Instance().CampaignInfo = {true, {}};
    send("0000000000000001");
    EXPECT_TRUE(refusedShown());
    EXPECT_EQ(requestsTo(Path), 0u);
}

TEST_F(UIPopupCerealCodeTest, LeadingZerosAreSentAsTheNumberWithTheFirstCampaignTypeAndASecondTapSendsNothing) {
    // The delay keeps the request unanswered long enough for the second press to fall while
    // isProcessing is still true.
    sample(Path, {{"delay", 0.3}});
    send("0000000000000001");
    EXPECT_TRUE(entry->isProcessing);
    entry->OnClickOK();
    // The reference is tested first because a taken code closes the entry; reading isProcessing
    // through the emptied reference would fail.
    ASSERT_TRUE(until([this] { return !entry || !entry->isProcessing; }));
    EXPECT_EQ(requestsTo(Path), 1u);
    // The sixteen characters become the number 1, and 3 is the first of the two campaign types.
    EXPECT_EQ(sentPayload(Path), Json({{"code", 1}, {"campaignType", 3}}));
}

TEST_F(UIPopupCerealCodeTest, ARefusedCodeKeepsTheEntryAndATakenOneMakesWayForItsReward) {
    // This refusal comes from the service's result code, yet it shows the same message as one
    // found on the device.
    sample(Path, {{"with", {{"resultCode", 500}}}});
    send("1234567890123456");
    EXPECT_TRUE(refusedShown());
    closeNotice();
    ASSERT_NE(Engine::SceneObject::FindComponentOfType<UIPopupCerealCodeController>(), nullptr) << "for another try";
    EXPECT_FALSE(entry->isProcessing);

    // Without overrides the address gives its standard answer again, so the same code that was
    // refused above is now taken.
    sample(Path);
    send("1234567890123456");
    UIPopupCerealCodeGetController* reward = nullptr;
    ASSERT_TRUE(until([&reward] {
        return (reward = Engine::SceneObject::FindComponentOfType<UIPopupCerealCodeGetController>()) != nullptr;
    }));
    EXPECT_EQ(reward->view->textCardName->Text(), "Gold pack×3");
    // Waited for separately, because the reward can be found while the entry is still closing.
    EXPECT_TRUE(until([] { return Engine::SceneObject::FindComponentOfType<UIPopupCerealCodeController>() == nullptr; }))
        << "the entry closed";
}

TEST_F(UIPopupCerealCodeTest, ATakenCodeWithoutRewardsShowsAnEmptyRewardAndALogicalErrorFreesTheButton) {
    // With no reward to show, the popup still opens, with an empty name and a count of zero, hence
    // the bare "×0".
    sample(Path, {{"with", {{"rewardList", Json::array()}}}});
    send("1234567890123456");
    UIPopupCerealCodeGetController* reward = nullptr;
    ASSERT_TRUE(until([&reward] {
        return (reward = Engine::SceneObject::FindComponentOfType<UIPopupCerealCodeGetController>()) != nullptr;
    }));
    EXPECT_EQ(reward->view->textCardName->Text(), "×0");

    // The first entry made way for its reward, so the fixture's reference is pointed at a new one
    // before the error is tried.
    entry = UIPopupCerealCodeController::Open();
    ASSERT_NE(entry, nullptr);
    sample(Path, {{"errors", error(10001)}});
    send("1234567890123456");
    // The entry is read without a null test here because an error, unlike a taken code, must leave
    // it open.
    ASSERT_TRUE(until([this] { return !entry->isProcessing; }));
    EXPECT_NE(Engine::SceneObject::FindComponentOfType<UIPopupCerealCodeController>(), nullptr);
}

}  // namespace UIPopupCerealCodeTests
}  // namespace
