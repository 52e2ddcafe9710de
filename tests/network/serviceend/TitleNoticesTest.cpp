/*
 * Drives the popups a player meets on the title once the service has ended: the closing notice,
 * the refund steps from attention through form to receipt, the terms dialog and the contact
 * popups. A test sets the stored player and the refund balance first, opens a popup through its
 * controller, and then runs frames until the expected contents appear. What leaves the application
 * is read back from the recording mail composer and browser, from the payment plugin's call counts
 * and from the requests the test server received. Popups pile up on one shared stack, so tests
 * that open a second series close all of them and wait for the stack to empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Settings.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/ApplicationManager.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/serviceend/UIPopupAppCloseController.h"
#include "framework/serviceend/UIPopupRepaymentAttentionController.h"
#include "framework/serviceend/UIPopupRepaymentEndController.h"
#include "framework/serviceend/UIPopupRepaymentFormController.h"
#include "framework/serviceend/UIPopupTitleContactController.h"
#include "framework/startup/SceneTitleController.h"
#include "framework/startup/StartupScenes.h"
#include "framework/startup/TermsOfServiceController.h"
#include "framework/startup/TopMenuController.h"
#include "network/LoginFixture.h"
#include "network/PopupQueries.h"
#include "platform/browser/LocalSystemBrowser.h"
#include "platform/browser/SystemBrowser.h"
#include "platform/mail/LocalMailComposer.h"
#include "platform/mail/MailComposer.h"
#include "player/UserDataCacher.h"
#include "scenes/home/UIPopupContactController.h"
#include "ui/popup/UIPopupWebviewController.h"
#include "support/LogCapture.h"
#include "ui/popup/UIPopupController.h"

namespace NetworkTests {
namespace {
namespace TitleNoticesTests {

using Brevant::App::ClientData::UserDataCacher;
using Brevant::Core::Manager::ApplicationManager;
using Brevant::Core::PellamMC::MCSceneAssets;
using Brevant::Core::Scene::SceneTitleController;
using Brevant::Core::Scene::StartupScenes;
using Brevant::Core::Scene::TermsOfServiceController;
using Brevant::Core::Scene::UIPopupAppCloseController;
using Brevant::Core::Scene::UIPopupRepaymentAttentionController;
using Brevant::Core::Scene::UIPopupRepaymentEndController;
using Brevant::Core::Scene::UIPopupRepaymentFormController;
using Brevant::Core::Scene::UIPopupTitleContactController;
using Brevant::UI::UIPopupFramePrefab;
using Brevant::UI::UIPopupWebviewController;
using Brevant::UI::Menu::UIPopupContactController;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// SetUp puts this address into the settings, and the mail tests expect it back as the recipient,
// which shows that the address is read from the settings.
constexpr const char* kSupportAddress = "help@brevant.test";
// Named once because the same path is given a sample answer in SetUp, a refusal in one test, and
// is counted in others to tell whether a request went out.
constexpr const char* kConfirmPath = "/api/refund/confirm";

// The title after the service has ended, with its "Top" set and the "Menu" set of the contact popup,
// the server's sample answers to the four refund requests, the status document's texts on the
// application, a mail app and a browser that keep what they were handed, and a payment service whose
// refundable balance the test sets.
class TitleNoticesTest : public LoginFixture {
protected:
    // The base fixture comes first, since the steps after it already talk to its server.
    // Everything set here is in place before a test opens its first popup.
    void SetUp() override {
        LoginFixture::SetUp();
        assetSet(StartupScenes::TitleMenuDirectory,
                 {std::make_shared<Engine::Template>("PopUpContact", UIPopupContactController::Build)});
        Engine::Settings::Override("support.mail_address", kSupportAddress);
        // A test that needs another answer scripts it after this loop, as the refused-request test
        // does for the confirm path.
        for (const char* path :
             {"/api/refund/notes", "/api/refund/form", kConfirmPath, "/api/refund/regist"}) {
            server().Command({{"cmd", "api_sample"}, {"path", path}});
        }
        Platform::MailComposer::Install(mails);
        Platform::SystemBrowser::Install(browser);
        // The payment library is initialized before it is authorized. The balance query goes
        // through it, and the plugin supplies the scripted answer.
        QuentaGameLib::Payment::initialize("test-payment-app", "test-payment-secret", {});
        QuentaGameLib::Payment::authorize("{}", {}, {});
        Engine::Ref<ApplicationManager> application = ApplicationManager::Instance();
        application->IsAppliStatusEnd = true;
        // The two texts tell the branches apart: the first is expected when no player is stored,
        // the second in the notice for a known player. The end date is the raw text that the
        // notice turns into its deadline line.
        application->AppliStatusEndText1 = "service over, no account";
        application->AppliStatusEndText2 = "service over, refunds open";
        application->AppliStatusEndEndDate = "2030/06/30 23:59";
        Frames(1);
    }

    // Creates an object named after the directory and hangs the asset set on it. The templates are
    // taken by value and moved into the set, so a caller can pass a braced list.
    static void assetSet(const char* directory, std::vector<std::shared_ptr<Engine::Asset>> templates) {
        auto* set = Engine::SceneObject::Create(directory)->AddComponent<MCSceneAssets>();
        set->DirectoryName = directory;
        set->Assets = std::move(templates);
    }
    // Stores a player the way a login would: the host first, then the id. Leaving this call out is
    // how a test gets the branch without an account.
    static void knownPlayer(std::uint32_t id) {
        UserDataCacher::OnLogin("game.example");
        UserDataCacher::Update(id);
    }
    // Scripts what the payment plugin answers to the balance query. Only the charged gems vary;
    // the 5 free ones stay fixed so that a wrong sum would show: with 12345 charged the notice
    // must read 12,345 and not 12,350.
    void balance(std::int32_t charge) {
        plugin->ScriptAnswer("queryRefundBalance", {{"balance_charge_gem", charge}, {"balance_free_gem", 5}});
    }

    template <class Controller>
    static Controller* Showing() {
        return PopupQueries::Showing<Controller>();
    }
    // Polls while frames pass, because a popup need not be up on the frame that asked for it. The
    // result is a plain bool, so callers wrap it in ASSERT_TRUE before they use the pointer from
    // Showing.
    template <class Controller>
    static bool Shows() {
        return until([] { return Showing<Controller>() != nullptr; });
    }
    // The contents and the frame around them are separate objects: texts and links belong to the
    // contents, the title and the bottom close button to the frame.
    static UIPopupFramePrefab* FrameOf(Engine::Component* contents) {
        return PopupQueries::FrameOf(contents);
    }
    // The button named so among the contents of the front popup of type Controller.
    template <class Controller>
    static void Click(const char* name) {
        // A fatal assertion leaves only this helper, not the test that called it. The name is
        // streamed into the message to tell which click of a series failed.
        Controller* contents = Showing<Controller>();
        ASSERT_NE(contents, nullptr) << name;
        Engine::Transform* button = contents->GetTransform()->Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetSceneObject()->template GetComponent<Brevant::UI::UIButton>()->Press();
        // Gives the press time to take effect, so that the caller can look for the opened page or
        // click the next button at once.
        Frames(30);
    }
    // A missing widget reads as "-", so an expectation of an empty text also proves that the
    // widget is there.
    static std::string text(const Engine::Ref<Engine::TextWidget>& widget) {
        return widget ? widget->Text() : "-";
    }

    // Walks the refund steps as far as the filled form.
    UIPopupRepaymentFormController* openForm(const std::string& first, const std::string& second) {
        // Player and balance come before the notice is opened, because opening it is what uses
        // them. A step that does not appear gives nullptr, since fatal assertions cannot be used
        // in a function that returns a value; callers check the pointer before touching the form.
        knownPlayer(4321);
        balance(12345);
        SceneTitleController::Instance()->ShowRefundBalancePopup();
        if (!Shows<UIPopupAppCloseController>()) {
            return nullptr;
        }
        // The earlier popups are not closed on the way, so with the form open the notice and the
        // attention popup still lie beneath it.
        Showing<UIPopupAppCloseController>()->OnClickRepayment();
        if (!Shows<UIPopupRepaymentAttentionController>()) {
            return nullptr;
        }
        Showing<UIPopupRepaymentAttentionController>()->OnClickRepayment();
        if (!Shows<UIPopupRepaymentFormController>()) {
            return nullptr;
        }
        UIPopupRepaymentFormController* form = Showing<UIPopupRepaymentFormController>();
        // The addresses go straight into the input fields. They are judged when OnClickRepayment
        // runs, so unequal or empty ones can be entered here.
        form->view->inputMail->SetText(first);
        form->view->inputMail2->SetText(second);
        return form;
    }

    // The same object is installed as the platform service and kept here, which lets a test read
    // what was handed over. The test framework builds a new fixture for each test, so the records
    // start empty.
    std::shared_ptr<Platform::LocalMailComposer> mails = std::make_shared<Platform::LocalMailComposer>();
    std::shared_ptr<Platform::LocalSystemBrowser> browser = std::make_shared<Platform::LocalSystemBrowser>();
};

TEST_F(TitleNoticesTest, AKnownPlayerSeesTheClosingNoticeWithTheRefundableJewelsAndTheDeadline) {
    knownPlayer(4321);
    balance(12345);
    SceneTitleController::Instance()->ShowRefundBalancePopup();
    // The notice is shown without logging the player in.
    EXPECT_FALSE(SceneTitleController::Instance()->IsLogin());
    ASSERT_TRUE(Shows<UIPopupAppCloseController>());
    auto* notice = Showing<UIPopupAppCloseController>();
    EXPECT_EQ(FrameOf(notice)->TitleText(), "重要なお知らせ");
    // The number comes with the answer to the balance query, which may arrive after the popup is
    // up, so it is awaited rather than read once.
    ASSERT_TRUE(until([&] { return text(notice->view->textJewel) == "12,345"; }));
    EXPECT_EQ(text(notice->view->textComment), "service over, refunds open");
    EXPECT_EQ(text(notice->view->textUserId), "4321");
    // The status text 2030/06/30 23:59 is parsed and written anew, which is why the month appears
    // as 6 and not 06.
    EXPECT_EQ(text(notice->view->textLimit), "返金申請フォーム設置期間は 2030年6月30日 23時59分まで");
    EXPECT_TRUE(notice->view->objIdBlock->ActiveSelf());
}

// With no stored player there is no refund to offer, so a plain yes/no dialog takes the place of
// the closing notice, and its Yes opens a mail to support.
TEST_F(TitleNoticesTest, WithoutAStoredPlayerTheEndIsAQuestionWhoseYesWritesToSupport) {
    SceneTitleController::Instance()->ShowRefundBalancePopup();
    ASSERT_TRUE(Shown("service over, no account"));
    EXPECT_EQ(Showing<UIPopupAppCloseController>(), nullptr);
    // The last entry is the front dialog, here the question just shown.
    UIPopupFramePrefab* question = Dialogs().back();
    EXPECT_EQ(question->TitleText(), "重要なお知らせ");
    EXPECT_EQ(question->GetData().strButtonYes, "<size=24>通常お問い合わせ</size>");
    EXPECT_EQ(question->GetData().strButtonNo, "キャンセル");
    question->ButtonYes().Press();
    ASSERT_TRUE(until([&] { return !mails->Opened().empty(); }));
    EXPECT_EQ(mails->Opened()[0].to, kSupportAddress);
    // An unknown player is written as id 0 in the subject.
    EXPECT_THAT(mails->Opened()[0].subject, HasSubstr("[プレイヤーID：0]"));
    EXPECT_EQ(plugin->CountOf("queryRefundBalance"), 0u) << "nothing to ask for an unknown player";
}

TEST_F(TitleNoticesTest, AFailedBalanceQueryOrAnUnreadableDeadlineLeavesTheTemplatesTexts) {
    knownPlayer(4321);
    plugin->InjectFailure("queryRefundBalance", 7001, QuentaGameLib::ErrorLevelType::Error);
    // The capture has to exist before the popup opens, since the failure is logged while the
    // balance is being asked for.
    TestSupport::LogCapture log;
    SceneTitleController::Instance()->ShowRefundBalancePopup();
    ASSERT_TRUE(Shows<UIPopupAppCloseController>());
    // A failed query changes no text, so there is nothing to wait for; a fixed run of frames gives
    // the failure time to arrive.
    Frames(60);
    auto* failed = Showing<UIPopupAppCloseController>();
    EXPECT_EQ(text(failed->view->textJewel), "");
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("ERROR code: 7001")));
    // The first notice must be gone before the second is opened, or Showing could hand back the
    // old one with its empty jewel text.
    Brevant::UI::UIPopupController::Instance()->ClosePopupAll();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    ApplicationManager::Instance()->AppliStatusEndEndDate = "the end of spring";
    balance(3);
    SceneTitleController::Instance()->ShowRefundBalancePopup();
    ASSERT_TRUE(Shows<UIPopupAppCloseController>());
    auto* undated = Showing<UIPopupAppCloseController>();
    // Waiting for the number shows that the balance is still filled in when the date cannot be
    // read; the two texts do not depend on each other.
    ASSERT_TRUE(until([&] { return text(undated->view->textJewel) == "3"; }));
    EXPECT_EQ(text(undated->view->textLimit), "返金申請フォーム設置期間は未定です");
}

TEST_F(TitleNoticesTest, TheRefundStepsEndInTheReceiptWhoseCloseClosesEveryPopup) {
    UIPopupRepaymentFormController* form = openForm("player@example.test", "player@example.test");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(text(Showing<UIPopupRepaymentAttentionController>()->textComment), "Read me first");
    // The scripted balance is 12345, so this amount is not the jewel count repeated; it belongs to
    // the refund form's own data.
    EXPECT_EQ(text(form->view->textRepayment), "¥12,800");
    EXPECT_EQ(FrameOf(form)->TitleText(), "返金申請");

    // This press already sends the confirm request, as the refused-request test shows without
    // answering a question. The dialog then repeats the address for the player to check, and the
    // receipt is reached through its Yes.
    form->OnClickRepayment();
    ASSERT_TRUE(Shown(std::string(UIPopupRepaymentFormController::ConfirmMessage) + "player@example.test"));
    EXPECT_EQ(form->mailAddress, "player@example.test");
    Dialogs().back()->ButtonYes().Press();
    ASSERT_TRUE(Shows<UIPopupRepaymentEndController>());
    auto* receipt = Showing<UIPopupRepaymentEndController>();
    EXPECT_EQ(FrameOf(receipt)->TitleText(), "受付完了");
    EXPECT_EQ(text(receipt->textComment), "Registered");
    EXPECT_EQ(text(receipt->textID), "4321");
    EXPECT_EQ(text(receipt->textPass), "K3y-issued");
    EXPECT_EQ(text(receipt->textMoney), "¥12,800");
    EXPECT_EQ(text(receipt->textAdress), "player@example.test");
    // Counted before the close, to prove that there really were popups under the receipt. It is a
    // lower bound, so further dialogs on the stack do no harm.
    const std::size_t below = Dialogs().size();
    EXPECT_GE(below, 4u) << "notice, attention, form and receipt";

    FrameOf(receipt)->BottomClose().Press();
    EXPECT_TRUE(until([] { return Dialogs().empty(); })) << "the receipt takes every popup with it";
}

// The form compares its two address fields itself and stops there on a mismatch. The cases are
// both empty, two different names, and a pair that differs only in the case of one letter, so the
// comparison must be exact.
TEST_F(TitleNoticesTest, AddressesThatAreEmptyOrDifferInAnyWayAreRefusedBeforeAnyRequest) {
    const struct {
        const char* first;
        const char* second;
    } cases[] = {
        {"", ""}, {"a@example.test", "b@example.test"}, {"Player@example.test", "player@example.test"}};
    for (const auto& c : cases) {
        UIPopupRepaymentFormController* form = openForm(c.first, c.second);
        ASSERT_NE(form, nullptr);
        form->OnClickRepayment();
        EXPECT_TRUE(Shown(UIPopupRepaymentFormController::MismatchMessage)) << c.first << " / " << c.second;
        // Frames pass before the count is taken, so that a request sent late would still be
        // caught.
        Frames(30);
        EXPECT_EQ(requestsTo(kConfirmPath), 0u) << c.first << " / " << c.second;
        // Each pass walks the steps from the notice again and needs an empty stack, otherwise
        // Showing could find the form of the pass before.
        Brevant::UI::UIPopupController::Instance()->ClosePopupAll();
        ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    }
    // Two equal texts pass the form's own check even when they are no address. The count of 1 also
    // relies on the refused cases having sent nothing.
    UIPopupRepaymentFormController* form = openForm("not an address", "not an address");
    ASSERT_NE(form, nullptr);
    form->OnClickRepayment();
    EXPECT_TRUE(until([] { return requestsTo(kConfirmPath) == 1; })) << "the server judges the form";
}

TEST_F(TitleNoticesTest, ARefusedRefundRequestSaysWhyAndKeepsItsPopupOpen) {
    UIPopupRepaymentFormController* form = openForm("player@example.test", "player@example.test");
    ASSERT_NE(form, nullptr);
    // Scripted after the form is open and before the press, so that only the confirm request meets
    // the refusal.
    answer(kConfirmPath, {{"errors", error(10001, "address refused")}});
    form->OnClickRepayment();
    ASSERT_TRUE(until([] { return requestsTo(kConfirmPath) == 1; }));
    // Code and reason must stand in the same dialog; finding them in two different ones would not
    // count.
    ASSERT_TRUE(until([] {
        for (const std::string& shown : DialogTexts()) {
            if (shown.find("10001") != std::string::npos &&
                shown.find("address refused") != std::string::npos) {
                return true;
            }
        }
        return false;
    }));
    // Comparing pointers shows that this is the very form the player filled in, not a new one
    // opened in its place.
    EXPECT_EQ(Showing<UIPopupRepaymentFormController>(), form) << "the player may try again";
    EXPECT_EQ(Showing<UIPopupRepaymentEndController>(), nullptr);
}

TEST_F(TitleNoticesTest, TheLinksOfTheTermsAndOfTheRefundNotesOpenTheirPages) {
    using URLType = UIPopupWebviewController::URLType;
    // One link: the button's name in the contents, and the kind and id of the web page it should
    // open.
    struct Case {
        const char* button;
        URLType type;
        std::int64_t page;
    };
    bool disagreed = false;
    TermsOfServiceController::Open([] {}, [&disagreed] { disagreed = true; });
    ASSERT_TRUE(Shows<TermsOfServiceController>());
    // The first three links lead to legal pages told apart by a small id, while the last opens the
    // detail page of a notification. Hence the kind is compared as well as the id.
    const std::vector<Case> terms = {{"Terms", URLType::Legal, 0},
                                     {"PrivacyPolicy", URLType::Legal, 2},
                                     {"JewelTerms", URLType::Legal, 1},
                                     {"NewTerms", URLType::NotificationDetail, 2018121499}};
    for (const Case& c : terms) {
        Click<TermsOfServiceController>(c.button);
        // The search covers the whole scene, so exactly one result shows both that the click
        // opened a page and that the page before it is gone.
        std::vector<UIPopupWebviewController*> pages =
            Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>();
        ASSERT_EQ(pages.size(), 1u) << c.button;
        EXPECT_EQ(pages[0]->UrlType(), c.type) << c.button;
        EXPECT_EQ(pages[0]->PageId(), c.page) << c.button;
        // Only the front popup is closed. The terms stay open beneath, where the next Click looks
        // for its button.
        Brevant::UI::UIPopupController::Instance()->ClosePopupFlont();
        ASSERT_TRUE(until(
            [] { return Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>().empty(); }));
    }
    // Closing a page must not be taken for closing the terms, which would run the decline
    // callback.
    EXPECT_FALSE(disagreed) << "a page read over the terms is no answer";
    Brevant::UI::UIPopupController::Instance()->ClosePopupAll();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));

    // The popup is opened directly with a text of its own, so neither a player nor a balance is
    // needed.
    ASSERT_TRUE(UIPopupRepaymentAttentionController::Open("notes"));
    const std::vector<Case> notes = {{"Terms", URLType::Legal, 0},
                                     {"JewelTerms", URLType::Legal, 1},
                                     {"PrivacyPolicy", URLType::Legal, 2},
                                     {"LawInfo", URLType::Legal, 6}};
    for (const Case& c : notes) {
        Click<UIPopupRepaymentAttentionController>(c.button);
        std::vector<UIPopupWebviewController*> pages =
            Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>();
        ASSERT_EQ(pages.size(), 1u) << c.button;
        EXPECT_EQ(pages[0]->PageId(), c.page) << c.button;
        Brevant::UI::UIPopupController::Instance()->ClosePopupFlont();
        ASSERT_TRUE(until(
            [] { return Engine::SceneObject::FindComponentsOfType<UIPopupWebviewController>().empty(); }));
    }
}

TEST_F(TitleNoticesTest, WithoutItsContentsTheTermsDialogEndsTheLoginAsDeclined) {
    // Removes every asset set in the scene, so the dialog has no source for its contents. The
    // frame that follows lets the destruction take effect before Open looks for them.
    for (auto* set : Engine::SceneObject::FindComponentsOfType<MCSceneAssets>()) {
        Engine::Destroy(set);
    }
    Frames(1);
    bool agreed = false;
    bool disagreed = false;
    TermsOfServiceController::Open([&agreed] { agreed = true; }, [&disagreed] { disagreed = true; });
    // No frames run between Open and this check: the decline callback must have been called by the
    // time Open returns. A caller waiting for an answer is therefore not left hanging.
    EXPECT_TRUE(disagreed);
    EXPECT_FALSE(agreed);
}

TEST_F(TitleNoticesTest, TheContactEntriesWriteToSupportOrOpenTheTransferSupportPage) {
    knownPlayer(4321);
    Brevant::Core::Scene::TopMenuController::Open();
    ASSERT_EQ(Dialogs().size(), 1u);
    // The menu's entry is pressed through its button, so the path from the top menu to the contact
    // popup is covered too.
    Engine::Transform* entry =
        Dialogs().front()->GetData().objPopupContents->GetTransform()->Find("TopMenu_0004");
    ASSERT_NE(entry, nullptr);
    entry->GetSceneObject()->GetComponent<Brevant::UI::UIButton>()->Press();
    Frames(2);
    ASSERT_TRUE(Shows<UIPopupContactController>());
    Frames(20);
    Click<UIPopupContactController>("NormalContact");
    Click<UIPopupContactController>("MigrationSupport");
    // Of the two clicks only the migration link goes to the browser; the normal contact goes to
    // the mail composer and is counted further down.
    ASSERT_EQ(browser->Opened().size(), 1u);
    EXPECT_EQ(browser->Opened()[0], "Contact_0013") << "the page the catalog names";

    Brevant::UI::UIPopupController::Instance()->ClosePopupAll();
    ASSERT_TRUE(until([] { return Dialogs().empty(); }));
    ASSERT_TRUE(UIPopupTitleContactController::Open());
    // Opened without an argument, the popup shows an empty comment.
    EXPECT_EQ(text(Showing<UIPopupTitleContactController>()->textComment), "");
    Click<UIPopupTitleContactController>("NormalContact");
    Click<UIPopupTitleContactController>("Repayment");

    // The mails in order: normal contact from the menu's popup, normal contact from the title's
    // popup, then the refund contact. All three share recipient, subject and player id, and the
    // index tells them apart below.
    ASSERT_EQ(mails->Opened().size(), 3u);
    for (const auto& mail : mails->Opened()) {
        EXPECT_EQ(mail.to, kSupportAddress);
        EXPECT_EQ(mail.subject, "【ぽてりんスターリューム！】アプリお問い合わせ[プレイヤーID：4321]");
        EXPECT_THAT(mail.body, HasSubstr("プレイヤーID：4321\n"));
    }
    // Only the refund mail carries the extra note. The mail sent from the same popup just before
    // is checked to lack it.
    EXPECT_THAT(mails->Opened()[2].body, HasSubstr("【注意事項】返金お問い合わせ文言"));
    EXPECT_THAT(mails->Opened()[1].body, Not(HasSubstr("返金お問い合わせ文言")));
}

// Needs no fixture, because ParseTimeLimit is static and works on the text alone.
TEST(TitleNoticesDeadlineTest, TheRefundDeadlineReadsInTheFormsTheStatusDocumentUses) {
    // Slashes or hyphens may separate the date, and the seconds or the whole time may be left out.
    // An empty text, a date with the day first and a month of 13 give no value instead of a wrong
    // date.
    const struct {
        const char* text;
        bool reads;
    } cases[] = {{"2030/06/30 23:59", true},
                 {"2030/06/30 23:59:30", true},
                 {"2030-06-30 23:59:30", true},
                 {"2030/06/30", true},
                 {"", false},
                 {"30/06/2030", false},
                 {"2030/13/01 00:00", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIPopupAppCloseController::ParseTimeLimit(c.text).has_value(), c.reads) << c.text;
    }
    // The single-letter fields of the format write numbers without padding, so 06 becomes 6.
    EXPECT_EQ(UIPopupAppCloseController::ParseTimeLimit("2030/06/30 23:59")->ToString("yyyy年M月d日 H時m分"),
              "2030年6月30日 23時59分");
}

}  // namespace TitleNoticesTests
}  // namespace
}  // namespace NetworkTests
