/*
 * Checks the options popup: what it shows on opening, what each control stores or sends, and how
 * it reads and writes the account's spending alert. The fixture stores known options and signs in
 * a payment plugin before the popup is opened through the menu. A test then moves the view's
 * controls and compares the key-value store, the push tags, the recorded sounds and the account
 * with what was expected. The alert kept from an earlier opening is static state shared by the
 * tests, so those about reading or writing it clear it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/sound/BuiltInSound.h"
#include "assets/soundmanager/SoundManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "network/PopupQueries.h"
#include "platform/push/LocalPushService.h"
#include "platform/push/PushService.h"
#include "platform/quenta/LocalAccountServer.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "platform/quenta/PurchaseAlertSetting.h"
#include "player/PlayerRequests.h"
#include "player/prefs/GameOption.h"
#include "player/prefs/PushOption.h"
#include "scenes/home/popups/HomePopupFixture.h"
#include "scenes/home/shared/MenuController.h"
#include "scenes/home/shared/OptionController.h"
#include "storage/kvs/KvsManager.h"

namespace {
namespace OptionTests {

using namespace ::HomePopupTests;
using Brevant::App::ClientData::Prefs::GameOption;
using Brevant::App::ClientData::Prefs::PushOption;
using Brevant::Core::Manager::KvsManager;
using Brevant::Core::Manager::SoundManager;
using Brevant::UI::MenuController;
using Brevant::UI::OptionController;
using NetworkTests::PopupQueries;
using QuentaGameLib::Payment;
using QuentaGameLib::PurchaseAlertSetting;

// Home visited with nothing due, the game's sound playing through the sound manager, stored options
// that differ from the defaults, a push service and a hearts-full notice that keep what they were told,
// a signed-in payment stand-in whose account has its spending alert on; the options opened from the menu
// as the player opens them.
class OptionTest : public HomePopupFixture {
protected:
    void SetUp() override {
        HomePopupFixture::SetUp();
        // The sound data is put in place before the manager is created and started, since the
        // tests read volumes from its player.
        AssetsTests::CarryBuiltInSound();
        Engine::SceneObject::Create("SoundRoot")->AddComponent<SoundManager>();
        SoundManager::Startup(Engine::SceneObject::Create("Sound"));
        // Three different volumes, so that a mix-up between music, effects and voice would show.
        // None of them is 10, the value the default button restores.
        GameOption game;
        game.BgmVolume = 4;
        game.SeVolume = 5;
        game.VoiceVolume = 6;
        game.SkillVibration = false;
        game.SkipSupportDirection = true;
        KvsManager::Instance().SetData(game);
        PushOption push;
        push.Event = true;
        push.Recovery = true;
        push.GetHeart = true;
        push.Boost = false;
        KvsManager::Instance().SetData(push);
        Platform::PushService::Install(pushService);
        Engine::Settings::Override("quenta.sign_secret", "secret");
        Payment::SetPlugin(payment);
        // The order matters: the plugin is set, initialized and signed in before the alert is
        // written. A frame runs after the sign-in and another after the write, so both have been
        // handled before a test begins.
        Payment::initialize("app", "app-secret", {});
        Payment::authorize("{}", {}, {});
        Frames(1);
        // The threshold of 1000 differs from the 100000 the game sends, so a later read tells
        // whether the popup has written to the account.
        Payment::updatePurchaseAlertSetting(PurchaseAlertSetting(true, 1000), {}, {});
        Frames(1);
        auto& requests = Brevant::App::ClientData::PlayerRequests::Current();
        // Both callbacks write to one list, a number of seconds for a notice that is set and -1
        // for one that is dropped, which keeps their order.
        requests.scheduleHeartsFull = [this](std::int32_t seconds) { notice.push_back(seconds); };
        requests.cancelHeartsFull = [this] { notice.push_back(-1); };
    }
    void TearDown() override {
        // The callbacks hold this fixture's this pointer and sit in an object that outlives it.
        // They are cleared before the base TearDown, so nothing can call into a fixture that is
        // going away.
        auto& requests = Brevant::App::ClientData::PlayerRequests::Current();
        requests.scheduleHeartsFull = nullptr;
        requests.cancelHeartsFull = nullptr;
        HomePopupFixture::TearDown();
    }

    // Opens the menu and then the options as two separate waits, and returns nullptr when either
    // popup does not come.
    OptionController* openOptions() {
        home->OnClickMenu();
        MenuController* menu = nullptr;
        until([&menu] { return (menu = PopupQueries::Showing<MenuController>()) != nullptr; });
        if (!menu) {
            return nullptr;
        }
        // Counting starts after the menu has opened and before the options are asked for, so the
        // menu's own sounds up to here are left out.
        plays = Engine::AudioOutput::RecordedPlays().size();
        menu->OnOptionClick();
        OptionController* options = nullptr;
        until([&options] { return (options = PopupQueries::Showing<OptionController>()) != nullptr; });
        return options;
    }
    // Gives the sounds played since the last call or since the options were asked for, and moves
    // the mark on. With the mark at 3 and 5 plays recorded it returns 2, and 0 if asked again at
    // once.
    std::size_t newPlays() {
        const std::size_t now = Engine::AudioOutput::RecordedPlays().size();
        const std::size_t made = now - plays;
        plays = now;
        return made;
    }
    // Reads the option back from the store and not from the view, so a check proves that the
    // choice was saved.
    static GameOption storedGame() { return KvsManager::Instance().SafeGetDataSync<GameOption>(); }
    static PushOption storedPush() { return KvsManager::Instance().SafeGetDataSync<PushOption>(); }
    // The spending alert as the payment service's account holds it.
    std::optional<PurchaseAlertSetting> accountAlert() {
        std::optional<PurchaseAlertSetting> read;
        Payment::queryPurchaseAlertSetting([&read](const PurchaseAlertSetting& setting) { read = setting; },
                                           {});
        until([&read] { return read.has_value(); });
        return read;
    }

    std::shared_ptr<Platform::LocalPushService> pushService = std::make_shared<Platform::LocalPushService>();
    // Holds seconds for each hearts-full notice that was set and -1 for each that was dropped, in
    // the order of the calls.
    std::vector<std::int32_t> notice;
    std::size_t plays = 0;
    std::shared_ptr<QuentaGameLib::LocalPaymentPlugin> payment =
        std::make_shared<QuentaGameLib::LocalPaymentPlugin>(
            std::make_shared<QuentaGameLib::LocalAccountServer>());
};

TEST_F(OptionTest, OpeningShowsTheStoredOptionsAndStoresSendsAndPlaysNothing) {
    OptionController* options = openOptions();
    ASSERT_NE(options, nullptr);
    const Brevant::UI::OptionView& view = *options->view;
    EXPECT_EQ(view.bgmVolumeText->Text(), "4");
    EXPECT_EQ(view.seVolumeText->Text(), "5");
    EXPECT_EQ(view.voiceVolumeText->Text(), "6");
    EXPECT_FALSE(view.SkillVibrationToggle->IsOn());
    // The toggle shows the opposite of the stored value: SkipSupportDirection is true, so the
    // toggle for showing the cut-ins is off.
    EXPECT_FALSE(view.SkillDirectionToggle->IsOn()) << "the cut-ins are skipped";
    EXPECT_FALSE(view.BoostPushToggle->IsOn());
    EXPECT_TRUE(view.gameTabRoot->ActiveInHierarchy());
    EXPECT_FALSE(view.pushTabRoot->ActiveInHierarchy());
    // The options run from 0 to 10 in these tests while the player works with a fraction, so a
    // stored 4 plays at 0.4.
    EXPECT_NEAR(SoundManager::Player()->BgmVolume(), 0.4f, 1e-6f);
    const GameOption stored = storedGame();
    EXPECT_EQ(std::vector<std::int32_t>({stored.BgmVolume, stored.SeVolume, stored.VoiceVolume}),
              std::vector<std::int32_t>({4, 5, 6}));
    EXPECT_FALSE(stored.SkillVibration);
    EXPECT_TRUE(stored.SkipSupportDirection);
    // Filling the view sets its toggles and sliders. An empty tag list and no new sound show that
    // this is not taken for a choice by the player.
    EXPECT_TRUE(pushService->Tags().empty());
    EXPECT_EQ(newPlays(), 0u);
    EXPECT_TRUE(OptionController::IsProcessing());
}

TEST_F(OptionTest, SliderSevenPlaysAtSevenTenthsAndStoresSevenAndTheDefaultButtonRestoresAllThree) {
    OptionController* options = openOptions();
    ASSERT_NE(options, nullptr);
    options->view->bgmVolumeSlider->SetValue(7.0f);
    EXPECT_NEAR(SoundManager::Player()->BgmVolume(), 0.7f, 1e-6f);
    EXPECT_EQ(storedGame().BgmVolume, 7);
    EXPECT_EQ(options->view->bgmVolumeText->Text(), "7");
    EXPECT_EQ(newPlays(), 0u) << "music plays no sample";
    options->view->seVolumeSlider->SetValue(3.0f);
    EXPECT_EQ(storedGame().SeVolume, 3);
    // Before the press the store holds 7, 3 and 6, so all three volumes have to change to reach
    // 10. The voice slider is checked as well, since the view must follow the store.
    options->OnClickDefaultVolumeButton();
    const GameOption restored = storedGame();
    EXPECT_EQ(restored.BgmVolume, 10);
    EXPECT_EQ(restored.SeVolume, 10);
    EXPECT_EQ(restored.VoiceVolume, 10);
    EXPECT_FLOAT_EQ(options->view->voiceVolumeSlider->Value(), 10.0f);
}

TEST_F(OptionTest, EachToggleStoresItsOwnChoiceAndOnlyTheChangedTagIsSent) {
    OptionController* options = openOptions();
    ASSERT_NE(options, nullptr);
    Brevant::UI::OptionView& view = *options->view;
    // Switching the cut-ins on stores false, because the stored value says whether they are
    // skipped.
    view.SkillDirectionToggle->SetIsOn(true);
    EXPECT_FALSE(storedGame().SkipSupportDirection);
    view.SkillVibrationToggle->SetIsOn(true);
    EXPECT_TRUE(storedGame().SkillVibration);
    view.pushTabToggle->SetIsOn(true);
    EXPECT_TRUE(view.pushTabRoot->ActiveInHierarchy());
    EXPECT_FALSE(view.gameTabRoot->ActiveInHierarchy());

    view.GetHeartPushToggle->SetIsOn(false);
    EXPECT_FALSE(storedPush().GetHeart);
    // Asserted before the lookup, as at throws when the tag is missing. The tag's value is a
    // variant and get throws for another type, so the check also fixes that off is sent as the
    // integer 0.
    ASSERT_EQ(pushService->Tags().size(), 1u) << "the news tag stays as it was";
    EXPECT_EQ(std::get<std::int32_t>(pushService->Tags().at("37-receivedHeart")), 0);
    view.BoostPushToggle->SetIsOn(true);
    EXPECT_TRUE(storedPush().Boost);
    EXPECT_EQ(pushService->Tags().size(), 1u) << "the boost choice is only stored";
    EXPECT_EQ(view.GetHeartPushText->Text(),
              Brevant::UI::OptionLogic::ToggleText("Option_0004", false));
}

TEST_F(OptionTest, RecoveryOffDropsTheHeartsFullNoticeAndOnSetsItAgain) {
    OptionController* options = openOptions();
    ASSERT_NE(options, nullptr);
    // Drops whatever opening the options has reported, so the list holds the effect of the toggle
    // alone.
    notice.clear();
    options->view->RecoveryPushToggle->SetIsOn(false);
    EXPECT_FALSE(storedPush().Recovery);
    EXPECT_EQ(notice, std::vector<std::int32_t>{-1});
    options->view->RecoveryPushToggle->SetIsOn(true);
    // The first entry is the -1 from switching off and the second is the new notice. How many
    // seconds it has is not checked.
    EXPECT_EQ(notice.size(), 2u) << "the notice is set again";
}

// The menu refuses a second options popup while one is open, and takes it again once it closed.
TEST_F(OptionTest, TheMenuOpensOneOptionsPopupAtATimeAndAgainOnceItClosed) {
    OptionController* options = openOptions();
    ASSERT_NE(options, nullptr);
    // Clicks the entry on the menu, which still shows below the options. The search then counts
    // every options controller in the scene, so a second popup that had just been created would be
    // seen.
    PopupQueries::Showing<MenuController>()->OnOptionClick();
    Frames(5);
    EXPECT_EQ(Engine::SceneObject::FindComponentsOfType<OptionController>().size(), 1u);
    PopupQueries::FrameOf(options)->Close();
    ASSERT_TRUE(until([] { return !OptionController::IsProcessing(); }));
    PopupQueries::Showing<MenuController>()->OnOptionClick();
    EXPECT_TRUE(until([] { return PopupQueries::Showing<OptionController>() != nullptr; }));
}

// The alert comes from the account on the first opening of a run and from what was kept afterwards;
// switching it sends the choice with the game's threshold and keeps it, while filling sends nothing.
TEST_F(OptionTest, TheSpendingAlertIsReadOnceARunAndTheToggleSendsTheChoice) {
    // Clears the alert kept by an earlier test, so this opening has to read it from the account.
    Brevant::UI::OptionModel::Alert() = {};
    OptionController* options = openOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->view->AlertToggle->IsOn());
    EXPECT_TRUE(Brevant::UI::OptionModel::Alert().IsAlertSettingGot);
    EXPECT_EQ(options->view->AlertText->Text(), Brevant::UI::OptionLogic::ToggleText("Option_0006", true));
    // Still 1000 from the fixture; a write on opening would have left the game's 100000 here.
    EXPECT_DOUBLE_EQ(accountAlert()->ThresholdAmount, 1000.0) << "opening writes nothing";

    options->view->AlertToggle->SetIsOn(false);
    // The kept alert changes once the write has succeeded, so the account is read after this wait.
    ASSERT_TRUE(until([] { return !Brevant::UI::OptionModel::Alert().AlertSetting; }));
    const PurchaseAlertSetting sent = *accountAlert();
    EXPECT_FALSE(sent.AlertPurchase);
    EXPECT_DOUBLE_EQ(sent.ThresholdAmount, 100000.0);

    PopupQueries::FrameOf(options)->Close();
    ASSERT_TRUE(until([] { return !OptionController::IsProcessing(); }));
    // From here a read of the alert fails, and a failed read opens no options. That the popup
    // opens all the same proves that it used the kept choice. The failure is set after the last
    // accountAlert call, which makes the same query.
    payment->InjectFailure("queryPurchaseAlertSetting", 900, QuentaGameLib::ErrorLevelType::Error);
    PopupQueries::Showing<MenuController>()->OnOptionClick();
    OptionController* again = nullptr;
    ASSERT_TRUE(until([&again] { return (again = PopupQueries::Showing<OptionController>()) != nullptr; }))
        << "the kept setting needs no second read";
    EXPECT_FALSE(again->view->AlertToggle->IsOn());
}

// A failed read opens no options, frees the entry and leaves the player to the error dialogs.
TEST_F(OptionTest, AFailedAlertReadOpensNoOptionsAndLeavesTheEntryUsable) {
    Brevant::UI::OptionModel::Alert() = {};
    // The failure is in place before the entry is clicked, and the cleared alert forces the read
    // that meets it.
    payment->InjectFailure("queryPurchaseAlertSetting", 900, QuentaGameLib::ErrorLevelType::Error);
    home->OnClickMenu();
    MenuController* menu = nullptr;
    ASSERT_TRUE(until([&menu] { return (menu = PopupQueries::Showing<MenuController>()) != nullptr; }));
    menu->OnOptionClick();
    // The end of processing frees the entry again. The 10 frames after it would let a popup that
    // came late be found.
    ASSERT_TRUE(until([] { return !OptionController::IsProcessing(); }));
    Frames(10);
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<OptionController>().empty());
    EXPECT_FALSE(Brevant::UI::OptionModel::Alert().IsAlertSettingGot);
}

// A failed write leaves the account's alert and the kept one as they were.
TEST_F(OptionTest, AFailedAlertWriteKeepsTheAlertAsItWas) {
    Brevant::UI::OptionModel::Alert() = {};
    OptionController* options = openOptions();
    ASSERT_NE(options, nullptr);
    // The failure is set after the options have opened and concerns the update alone, so the first
    // read succeeds and accountAlert can still ask the account afterwards.
    payment->InjectFailure("updatePurchaseAlertSetting", 900, QuentaGameLib::ErrorLevelType::Error);
    options->view->AlertToggle->SetIsOn(false);
    Frames(10);
    // Both sides must still say on: the kept alert, which the next opening would show, and the
    // account itself.
    EXPECT_TRUE(Brevant::UI::OptionModel::Alert().AlertSetting);
    EXPECT_TRUE(accountAlert()->AlertPurchase);
}

}  // namespace OptionTests
}  // namespace
