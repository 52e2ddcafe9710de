/*
 * Plays the popups for moving an account between devices, from the buttons and input fields to the
 * texts shown and the data kept on the device. On the receiving side, Yes on the entry popup asks
 * the game server about maintenance, has the code verified and opens a confirmation; a second Yes
 * makes the transfer. On the issuing side, a code is fetched before its popup opens, and a
 * password then completes it. Failures are injected into the account plugin, and the codes that
 * reach the error handler are recorded. Results arrive over several frames, so the tests wait for
 * a popup before touching it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/layout/UiFixture.h"
#include "engine/ui/TextWidget.h"
#include "engine/scene/SceneObject.h"
#include "foundation/locator/DefaultContainer.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/startup/TopMenuController.h"
#include "framework/startup/TopMenuTemplate.h"
#include "network/LoginFixture.h"
#include "network/OldDeviceAccount.h"
#include "network/PopupQueries.h"
#include "network/account/IGameLibErrorHandler.h"
#include "player/UserDataCacher.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "scenes/migration/CodeIssuingConfirmController.h"
#include "scenes/migration/CodeIssuingController.h"
#include "scenes/migration/MigrationTemplates.h"
#include "scenes/migration/RequestMigrationConfirmController.h"
#include "scenes/migration/RequestMigrationController.h"
#include "services/userflag/UserFlagRecords.h"
#include "storage/records/LocalDBManager.h"
#include "support/LogCapture.h"
#include "ui/popup/UIPopupController.h"

namespace NetworkTests {
namespace {
namespace TransferScreensTests {

using Brevant::App::ClientData::UserDataCacher;
using Brevant::Core::Manager::LocalDBManager;
using Brevant::Core::PellamMC::MCSceneAssets;
using Brevant::Data::TypeMap::UserFlag::MusicFlag;
using Brevant::Scenes::Migration::CodeIssuingConfirmController;
using Brevant::Scenes::Migration::CodeIssuingController;
using Brevant::Scenes::Migration::MigrationTemplates;
using Brevant::Scenes::Migration::RequestMigrationConfirmController;
using Brevant::Scenes::Migration::RequestMigrationController;
using Brevant::UI::UIPopupFramePrefab;
using QuentaGameLib::ErrorLevelType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The code is issued with this password on the old device and entered with it on the new one. Its
// 10 characters pass the minimum of 8, and its text is distinct enough to be searched for in the
// log.
constexpr const char* kPassword = "pass-word8";

// The game's error dialogs, as codes: what the screens hand over is what the player is shown.
class RecordingErrorHandler : public Brevant::GameLib::IGameLibErrorHandler {
public:
    // None of the overloads calls the actions it is given, so whatever a screen wants to do after
    // an error dialog does not happen in these tests.
    void OnFailure(std::int32_t errorCode, Action, Action) override { codes.push_back(errorCode); }
    void OnFailure(QuentaGameLib::ErrorLevelType, std::int32_t errorCode, Action, Action) override {
        codes.push_back(errorCode);
    }
    void OnFailure(const Solvane::GameLib::GameLibErrorModel&, Action, Action) override {
        // This overload gets a model instead of a plain code. It records -1, which no test
        // expects, so an error arriving by this way makes the comparison of codes fail.
        codes.push_back(-1);
    }

    std::vector<std::int32_t> codes;
};

// The title with the transfer popups in its asset sets, the account service shared with an old device,
// and the game's error handler replaced by one that keeps the codes.
class TransferScreensTest : public LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        std::vector<std::shared_ptr<Engine::Asset>> top = MigrationTemplates::TopSet();
        top.push_back(Brevant::Core::Scene::TopMenuTemplate::Make());
        assetSet("Top", std::move(top));
        assetSet("Menu", MigrationTemplates::MenuSet());
        // The container and the fixture share one handler object, so the codes recorded for the
        // screens can be read through the fixture's own pointer.
        Solvane::Common::DefaultContainer::Bind<Brevant::GameLib::IGameLibErrorHandler>(errors);
        QuentaGameLib::Payment::initialize("test-payment-app", "test-payment-secret", {});
        QuentaGameLib::Payment::authorize("{}", {}, {});
        Frames(1);
    }

    // Registers templates under a directory name through a component on a scene object of the same
    // name. The list is moved into the component.
    static void assetSet(const char* directory, std::vector<std::shared_ptr<Engine::Asset>> templates) {
        auto* set = Engine::SceneObject::Create(directory)->AddComponent<MCSceneAssets>();
        set->DirectoryName = directory;
        set->Assets = std::move(templates);
    }

    // The two amounts become the old account's balance, which the confirmation popup later shows.
    // By default the account is empty.
    std::string IssueCodeOnOldDevice(std::int32_t charge = 0, std::int32_t free = 0) {
        return OldDeviceAccount::Issue(accounts, plugin, kPassword, charge, free).code;
    }

    template <class Controller>
    static UIPopupFramePrefab* FrameOf(Controller* controller) {
        return PopupQueries::FrameOf(controller);
    }
    template <class Controller>
    static Controller* Showing() {
        return PopupQueries::Showing<Controller>();
    }
    // Closing, or already gone: a frame is held by reference, as it may be destroyed meanwhile.
    static bool Closing(const Engine::Ref<UIPopupFramePrefab>& frame) {
        // Steps frames while it waits, and gives false if the frame is still open at the end.
        // Tests that expect a popup to stay ask IsClosing directly instead, as there is nothing to
        // wait for.
        return until([&] { return !frame || frame->IsClosing(); });
    }
    // Presses the frame's button and lets its click arrive.
    static void Press(Brevant::UI::UIButton& button) {
        button.Press();
        Frames(30);
    }

    // Opens the entry popup directly, without the menu and the question that lead to it in the
    // full flow. The result may be null, so callers check it before use.
    RequestMigrationController* OpenEntry(const std::string& code, const std::string& password) {
        RequestMigrationController* entry = RequestMigrationController::Open();
        Frames(1);
        if (entry) {
            entry->view->MigrationCodeText->SetText(code);
            entry->view->PasswordInputField->SetText(password);
        }
        return entry;
    }

    std::shared_ptr<RecordingErrorHandler> errors = std::make_shared<RecordingErrorHandler>();
};

TEST_F(TransferScreensTest, YesWaitsForASixteenCharacterCodeAndAnEightCharacterPassword) {
    struct Case {
        std::string code;
        std::string password;
        bool enabled;
    };
    const std::string sixteen(16, 'A');
    const std::vector<Case> cases = {
        {"", "", false},
        {std::string(15, 'A'), "12345678", false},
        {std::string(17, 'A'), "12345678", false},
        {std::string(17, 'A'), "123456789012", false},
        {sixteen, "1234567", false},
        {sixteen, "12345678", true},
        {sixteen, "123456789012", true},
        // Characters, not bytes: 16 wide characters are 48 bytes, 8 of them 24.
        {"あいうえおかきくけこさしすせそた", "あいうえおかきく", true},
        {sixteen, "あいうえおかき", false},
    };
    // One popup serves all the cases, so the button has to follow the inputs both ways: it turns
    // on at 16 and 8 characters, and the last case, with a password of 7 wide characters, has to
    // turn it off again although that is 21 bytes.
    RequestMigrationController* entry = RequestMigrationController::Open();
    ASSERT_NE(entry, nullptr);
    Engine::Ref<UIPopupFramePrefab> frame = FrameOf(entry);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->TitleText(), "transfer");
    EXPECT_FALSE(frame->ButtonYes().Interactable()) << "disabled as it opens";
    for (const Case& c : cases) {
        entry->view->MigrationCodeText->SetText(c.code);
        entry->view->PasswordInputField->SetText(c.password);
        // The code needs exactly 16 characters, while the password needs 8 or more. A longer
        // password does not make up for a code of 17. The state is read only after both fields are
        // set, since the step between them mixes two cases.
        EXPECT_EQ(frame->ButtonYes().Interactable(), c.enabled) << c.code << " / " << c.password;
    }
}

TEST_F(TransferScreensTest, TheEntrysFieldsTakeATapAndTheTypingThatFollowsShowingThePasswordHidden) {
    RequestMigrationController* entry = RequestMigrationController::Open();
    ASSERT_NE(entry, nullptr);
    Engine::Ref<UIPopupFramePrefab> frame = FrameOf(entry);
    ASSERT_NE(frame, nullptr);
    // The taps below aim at positions read from the layout, so the popup is given time to open
    // first.
    Frames(60);
    const std::string code(16, 'C');
    struct Case {
        Engine::TextField* field;
        std::string typed;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {entry->view->MigrationCodeText.Get(), code, code},
        {entry->view->PasswordInputField.Get(), "pass1234", "********"},
    };
    for (const Case& c : cases) {
        UiTests::Tap(UiTests::WorldBox(c.field->GetTransform()->GetLayoutRect()).Center());
        Frames(2);
        EXPECT_TRUE(c.field->IsFocused()) << c.field->GetSceneObject()->Name() << " takes the tap";
        // The text is injected without naming a field, so it can only land in the right one if the
        // tap has moved the focus there.
        Engine::Input::InjectText(c.typed);
        Frames(2);
        EXPECT_EQ(c.field->Text(), c.typed);
        // The field keeps what was typed, while its child widget holds what the player sees. For
        // the password these differ: "pass1234" is kept and eight asterisks are shown.
        auto* shown = c.field->GetTransform()->Find("Text")->GetSceneObject()->GetComponent<Engine::TextWidget>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Text(), c.shown);
        const Engine::Rect box = UiTests::WorldBox(c.field->GetTransform()->GetLayoutRect());
        EXPECT_GT(box.width, 0.0f);
        EXPECT_GT(box.height, 0.0f);
    }
    // Nothing was set from code in this test, so this shows that typed input reaches the same
    // length check as SetText.
    EXPECT_TRUE(frame->ButtonYes().Interactable()) << "a whole code and password typed";
}

TEST_F(TransferScreensTest, AConfirmedTransferShowsTheBalanceAndItsOkDropsTheOldAccountsData) {
    const std::string code = IssueCodeOnOldDevice(1200, 30);
    // Stands for the account used on this device before the transfer: cached user data and one
    // stored row. Both are followed through the steps below to see when they are dropped.
    UserDataCacher::OnLogin("game.example");
    UserDataCacher::Update(4321);
    std::vector<MusicFlag> flags(1);
    flags[0].musicId = 3;
    flags[0].playCount = 2;
    LocalDBManager::ReplaceTable(flags);
    TestSupport::LogCapture log;

    Brevant::Core::Scene::TopMenuController::Open();
    ASSERT_EQ(Dialogs().size(), 1u);
    Engine::SceneObject* menu = Dialogs().front()->GetData().objPopupContents.Get();
    Engine::Transform* entry0 = menu->GetTransform()->Find("TopMenu_0000");
    ASSERT_NE(entry0, nullptr);
    Press(*entry0->GetSceneObject()->GetComponent<Brevant::UI::UIButton>());
    ASSERT_TRUE(Shown("transfer this device?"));
    // The newest popup is the last in the list, so the question is answered here and not the menu
    // beneath it.
    Press(Dialogs().back()->ButtonYes());
    ASSERT_TRUE(until([] { return Showing<RequestMigrationController>() != nullptr; }));
    RequestMigrationController* entry = Showing<RequestMigrationController>();
    entry->view->MigrationCodeText->SetText(code);
    entry->view->PasswordInputField->SetText(kPassword);
    // Kept for the whole test, because the entry popup stays open under the confirmation and the
    // closing message, and its end is checked last.
    Engine::Ref<UIPopupFramePrefab> entryFrame = FrameOf(entry);
    Press(entryFrame->ButtonYes());
    ASSERT_TRUE(until([] { return Showing<RequestMigrationConfirmController>() != nullptr; }));
    RequestMigrationConfirmController* confirm = Showing<RequestMigrationConfirmController>();
    EXPECT_EQ(FrameOf(confirm)->TitleText(), "transfer");
    EXPECT_EQ(confirm->view->chargeValue->Text(), "1200");
    EXPECT_EQ(confirm->view->freeValue->Text(), "30");
    // The balance on display comes from verifying the code alone. The transfer itself has to wait
    // for the second Yes, so that the player can still turn back here.
    EXPECT_EQ(plugin->CountOf("requestMigration"), 0u) << "nothing moves before the last Yes";

    Press(FrameOf(confirm)->ButtonYes());
    ASSERT_TRUE(Shown("transfer done"));
    EXPECT_FALSE(entryFrame->IsClosing()) << "the entry waits for the OK";
    // The transfer is done, but the old data is dropped only when the player closes the message.
    // Until then the cache and the stored row have to be untouched.
    EXPECT_FALSE(UserDataCacher::GetCachedUserData().IsEmpty());
    EXPECT_EQ(LocalDBManager::GetCountSync<MusicFlag>(), 1);

    Press(Dialogs().back()->BottomClose());
    EXPECT_TRUE(Closing(entryFrame));
    EXPECT_TRUE(UserDataCacher::GetCachedUserData().IsEmpty());
    // A missing file and an emptied table are different results. The file has to exist and hold no
    // rows, so the table can be used again at once.
    EXPECT_TRUE(LocalDBManager::FileExists(LocalDBManager::localCachePath<MusicFlag>())) << "made again";
    EXPECT_EQ(LocalDBManager::GetCountSync<MusicFlag>(), 0);
    EXPECT_THAT(errors->codes, IsEmpty());
    // The code and password together give access to the account, so neither may appear in a log
    // line from any step of the flow.
    for (const std::string& line : log.Lines()) {
        EXPECT_THAT(line, Not(HasSubstr(code)));
        EXPECT_THAT(line, Not(HasSubstr(kPassword)));
    }
}

TEST_F(TransferScreensTest, GameServerMaintenanceWithoutAnEndShowsUndecidedAndStartsNoTransfer) {
    const std::string code = IssueCodeOnOldDevice();
    // The empty end time has to be shown as the word for undecided. The detail holds a backslash
    // and the letter n as two characters, which the dialog has to turn into a line break.
    Document(
        {{"maintenance", {{"startTime", "2030/01/01 10:00"}, {"endTime", ""}, {"detail", "作業\\n中"}}}});
    RequestMigrationController* entry = OpenEntry(code, kPassword);
    ASSERT_NE(entry, nullptr);
    Press(FrameOf(entry)->ButtonYes());
    ASSERT_TRUE(Shown("2030/01/01 10:00～未定\n作業\n中"));
    // The maintenance answer ends the sequence before the account service is asked at all.
    EXPECT_EQ(plugin->CountOf("verifyMigrationCode"), 0u);
}

// Each refusal is the error handler's to show; the entry stays with both inputs for the next try, which
// asks the game server again and runs a new sequence.
TEST_F(TransferScreensTest, RefusalsKeepTheEntryForAnotherTry) {
    // The injected codes are what the plugin answers for the named operation, and the handed ones
    // are what the error handler has to receive. A dialog text is set where the screen shows its
    // own message instead, and the handler then gets nothing. In the first case two answers of 20
    // lead to one code handed over: the first is retried without telling the player, and the
    // second is reported. An answer of 3002 is reported straight away.
    struct Case {
        const char* name;
        const char* operation;
        std::vector<std::int32_t> injected;
        std::vector<std::int32_t> handed;
        const char* dialog;
    };
    const std::vector<Case> cases = {
        {"verification answered 20 twice", "verifyMigrationCode", {20, 20}, {20}, nullptr},
        {"verification refused", "verifyMigrationCode", {3002}, {3002}, nullptr},
        {"account service maintenance",
         "verifyMigrationCode",
         {10006},
         {},
         "account service under maintenance"},
        {"transfer refused", "requestMigration", {3003}, {3003}, nullptr},
    };
    // One code serves all the cases. That works because none of them completes a transfer: each
    // ends in a refusal and then stops at the confirmation.
    const std::string code = IssueCodeOnOldDevice();
    TestSupport::LogCapture log;
    for (const Case& c : cases) {
        errors->codes.clear();
        RequestMigrationController* entry = OpenEntry(code, kPassword);
        ASSERT_NE(entry, nullptr) << c.name;
        Engine::Ref<UIPopupFramePrefab> frame = FrameOf(entry);
        for (std::int32_t failure : c.injected) {
            plugin->InjectFailure(c.operation, failure, ErrorLevelType::Warning);
        }
        // Earlier cases have already asked the game server, so the count is taken afresh here. One
        // press of Yes adds one request, even where the verification is retried.
        const std::size_t asked = MaintenanceRequests().size();
        Press(frame->ButtonYes());
        // The transfer request is sent only from the confirmation popup, so this case has to get
        // past the verification and press the second Yes before its failure can occur.
        if (std::string(c.operation) == "requestMigration") {
            ASSERT_TRUE(until([] { return Showing<RequestMigrationConfirmController>() != nullptr; }))
                << c.name;
            Press(FrameOf(Showing<RequestMigrationConfirmController>())->ButtonYes());
        }
        if (c.dialog) {
            ASSERT_TRUE(Shown(c.dialog)) << c.name;
            Press(Dialogs().back()->BottomClose());
        } else {
            ASSERT_TRUE(until([&] { return !errors->codes.empty(); })) << c.name;
        }
        // Leaves time for a code that should not come, which would make the list longer than
        // expected.
        Frames(10);
        EXPECT_EQ(errors->codes, c.handed) << c.name;
        EXPECT_EQ(MaintenanceRequests().size(), asked + 1) << c.name;
        EXPECT_FALSE(frame->IsClosing()) << c.name;
        EXPECT_EQ(entry->view->MigrationCodeText->Text(), code) << c.name;
        EXPECT_EQ(entry->view->PasswordInputField->Text(), kPassword) << c.name;
        EXPECT_TRUE(frame->ButtonYes().Interactable()) << c.name;

        // Nothing is typed again, so the inputs that were kept have to be enough. The injected
        // failures are used up by now; one left over would stop this try as well.
        Press(frame->ButtonYes());
        ASSERT_TRUE(until([] { return Showing<RequestMigrationConfirmController>() != nullptr; }))
            << c.name << ": the next try goes through";
        EXPECT_EQ(MaintenanceRequests().size(), asked + 2) << c.name;
        // Closes the confirmation without a Yes, which leaves the code unused for the next case.
        Brevant::UI::UIPopupController::Instance()->ClosePopupAll();
        Frames(30);
    }
    for (const std::string& line : log.Lines()) {
        EXPECT_THAT(line, Not(HasSubstr(code)));
        EXPECT_THAT(line, Not(HasSubstr(kPassword)));
    }
}

TEST_F(TransferScreensTest, TheMenuAndTheIssuingPopupOpenTheirPagesInTheWebView) {
    using Brevant::UI::UIPopupWebviewController;
    using URLType = UIPopupWebviewController::URLType;
    // A null entry stands for the page opened from the issuing popup, which has no place in the
    // menu.
    struct Case {
        const char* entry;
        URLType type;
        std::int64_t page;
    };
    const std::vector<Case> cases = {
        {"TopMenu_0001", URLType::Legal, 0},
        {"TopMenu_0002", URLType::Legal, 1},
        {nullptr, URLType::HelpDetail, 0},
    };
    for (const Case& c : cases) {
        if (c.entry) {
            Brevant::Core::Scene::TopMenuController::Open();
            Engine::Transform* entry =
                Dialogs().back()->GetData().objPopupContents->GetTransform()->Find(c.entry);
            ASSERT_NE(entry, nullptr) << c.entry;
            Press(*entry->GetSceneObject()->GetComponent<Brevant::UI::UIButton>());
        } else {
            // Called without an issuing popup on screen, so the page must not depend on one.
            CodeIssuingController::OnMigrationInformation();
            Frames(1);
        }
        std::vector<UIPopupWebviewController*> pages =
            Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>();
        // The text after the check names the null entry "help", because a null string must not be
        // streamed. Exactly one page is expected, which holds only if the page of the previous
        // case is gone.
        ASSERT_EQ(pages.size(), 1u) << (c.entry ? c.entry : "help");
        EXPECT_EQ(pages[0]->UrlType(), c.type);
        EXPECT_EQ(pages[0]->PageId(), c.page);
        Brevant::UI::UIPopupController::Instance()->ClosePopupAll();
        // Closing takes some frames, so the loop waits until the page has left the scene before it
        // opens the next one.
        EXPECT_TRUE(until(
            [] { return Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>().empty(); }));
    }
}

TEST_F(TransferScreensTest, IssuingShowsTheCodeThenItsConfirmationWhoseCloseClosesBoth) {
    CodeIssuingController* issuing = CodeIssuingController::Open();
    ASSERT_NE(issuing, nullptr);
    // The controller is returned while the code is still being requested. It has no frame until
    // the code arrives, so the frame is looked up again after the wait.
    EXPECT_EQ(FrameOf(issuing), nullptr) << "no popup before the code";
    ASSERT_TRUE(until([] { return Showing<CodeIssuingController>() != nullptr; }));
    Engine::Ref<UIPopupFramePrefab> frame = FrameOf(issuing);
    // The code is not known in advance, so it is read from the controller and compared with what
    // this popup and the confirmation show.
    const std::string code = issuing->context().migrationCode;
    EXPECT_FALSE(code.empty());
    EXPECT_EQ(issuing->view->MigrationCodeText->Text(), code);
    EXPECT_FALSE(frame->ButtonYes().Interactable());
    issuing->view->PasswordInputField->SetText("1234567");
    EXPECT_FALSE(frame->ButtonYes().Interactable()) << "7 characters";
    issuing->view->PasswordInputField->SetText("12345678");
    EXPECT_TRUE(frame->ButtonYes().Interactable()) << "8 characters";

    // The failure applies to one call. The second press below sends the same password again and
    // succeeds, which shows that a refusal leaves the popup usable.
    plugin->InjectFailure("registerMigrationPassword", 3004, ErrorLevelType::Warning);
    Press(frame->ButtonYes());
    ASSERT_TRUE(until([&] { return !errors->codes.empty(); }));
    EXPECT_THAT(errors->codes, ElementsAre(3004));
    EXPECT_FALSE(frame->IsClosing()) << "a refused password keeps the popup";

    Press(frame->ButtonYes());
    ASSERT_TRUE(until([] { return Showing<CodeIssuingConfirmController>() != nullptr; }));
    CodeIssuingConfirmController* confirm = Showing<CodeIssuingConfirmController>();
    EXPECT_EQ(confirm->view->MigrationCodeText->Text(), code);
    EXPECT_FALSE(frame->IsClosing());
    // Held by reference like the issuing frame, because both may be destroyed while the test waits
    // for them to close.
    const Engine::Ref<UIPopupFramePrefab> confirmFrame = FrameOf(confirm);
    Press(confirmFrame->BottomClose());
    EXPECT_TRUE(Closing(confirmFrame));
    EXPECT_TRUE(Closing(frame)) << "the issuing popup goes with its confirmation";
}

TEST_F(TransferScreensTest, ARefusedCodeRequestOpensNoIssuingPopup) {
    plugin->InjectFailure("requestMigrationCode", 3005, ErrorLevelType::Warning);
    // Opening succeeds even here, since the refusal arrives only later. A caller cannot tell from
    // the returned pointer whether a popup will follow.
    ASSERT_NE(CodeIssuingController::Open(), nullptr);
    ASSERT_TRUE(until([&] { return !errors->codes.empty(); }));
    Frames(5);
    EXPECT_THAT(errors->codes, ElementsAre(3005));
    // The controller has to go as well as its popup; one left in the scene would be a leftover of
    // a request that is over.
    EXPECT_TRUE(Engine::SceneObject::FindComponentsOfType<CodeIssuingController>().empty());
    EXPECT_THAT(Dialogs(), IsEmpty());
}

}  // namespace TransferScreensTests
}  // namespace
}  // namespace NetworkTests
