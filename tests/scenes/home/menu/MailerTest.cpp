/*
 * Checks the support mails that the menu composes, down to the bytes of the mailto address. The
 * fixture sets the support address, caches a player whose name holds characters with a meaning in
 * an address, and installs a composer that records each mail instead of sending it. A test opens a
 * mailer and reads the newest record, both as the raw address and as its separate recipient,
 * subject and body.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Settings.h"
#include "engine/device/DeviceInfo.h"
#include "network/VersionManager.h"
#include "platform/mail/LocalMailComposer.h"
#include "platform/mail/MailComposer.h"
#include "player/UserDataCacher.h"
#include "player/prefs/AppliStatusCache.h"
#include "scenes/home/MailerController.h"
#include "scenes/home/popups/HomePopupFixture.h"
#include "storage/kvs/KvsManager.h"

namespace {
namespace MailerTests {

using namespace ::HomePopupTests;
using Brevant::UI::Menu::MailerController;
using Mail = Platform::LocalMailComposer::Mail;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* kSupportAddress = "support@brevant.test";
// The subject for the player 12345, percent-encoded but for the unreserved characters.
constexpr const char* kSubject =
    "%E3%80%90%E3%81%BD%E3%81%A6%E3%82%8A%E3%82%93%E3%82%B9%E3%82%BF%E3%83%BC%E3%83%AA%E3%83%A5%E3%83%BC%E3%83%A0"
    "%EF%BC%81%E3%80%91%E3%82%A2%E3%83%97%E3%83%AA%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B%5B%E3%83"
    "%97%E3%83%AC%E3%82%A4%E3%83%A4%E3%83%BCID%EF%BC%9A12345%5D";
// A name that would end the subject, start a field of its own and break the lines if it went out raw.
constexpr const char* kName = "A&cc=x@y?body=z\r\nB";

// The cached login identity of player 12345 with that name, a mail app that keeps what it is handed.
class MailerTest : public HomePopupFixture {
protected:
    void SetUp() override {
        HomePopupFixture::SetUp();
        Engine::Settings::Override(MailerController::SupportAddressSetting, kSupportAddress);
        Platform::MailComposer::Install(mails);
        Brevant::App::ClientData::UserDataCacher::Update(12345);
        Brevant::App::ClientData::UserDataCacher::UpdateUserName(kName);
    }
    // The opening lines that the inquiry and refund mails share. Version, model and system are
    // asked from the running program, so the expected text fits whatever machine runs the test.
    // The name stands here unencoded, line break included, because it is compared with the decoded
    // body.
    static std::string head() {
        return std::string("プレイヤー名：") + kName + "\nプレイヤーID：12345\nアプリバージョン：" +
               Brevant::Core::Manager::VersionManager::Instance().GetLocalVersion(
                   Brevant::Core::Manager::VersionCategory::CLIENT) +
               "\nご利用機種名：" + Engine::DeviceInfo::Model() + "\nご利用のOS：" +
               Engine::DeviceInfo::OperatingSystem() + "\n\n■発生日時：\n■発生箇所：\n■現象の詳細：\n\n";
    }
    // An ASSERT cannot be used in a function that returns a value, so a missing mail is reported
    // by the EXPECT and an empty Mail is returned, which keeps back() away from an empty list.
    Mail last() const {
        EXPECT_FALSE(mails->Opened().empty());
        return mails->Opened().empty() ? Mail{} : mails->Opened().back();
    }

    std::shared_ptr<Platform::LocalMailComposer> mails = std::make_shared<Platform::LocalMailComposer>();
};

TEST_F(MailerTest, TheMailtoAddressIsByteExactAndTheNameAddsNoFieldOrLine) {
    MailerController::OpenMailer();
    const Mail mail = last();
    // The three bytes after body= are the UTF-8 form of プ, the first character of the head, so the
    // encoding runs on from the subject into the body.
    EXPECT_THAT(mail.address,
                StartsWith(std::string("mailto:") + kSupportAddress + "?subject=" + kSubject + "&body=%E3%83%97"));
    // Counts the separators of the whole address. The name brings one ?, one & and two = of its
    // own, so sent raw it would raise the counts to at least 2, 2 and 4.
    EXPECT_EQ(std::count(mail.address.begin(), mail.address.end(), '?'), 1) << mail.address;
    EXPECT_EQ(std::count(mail.address.begin(), mail.address.end(), '&'), 1) << mail.address;
    EXPECT_EQ(std::count(mail.address.begin(), mail.address.end(), '='), 2) << "subject= and body= alone";
    EXPECT_EQ(mail.address.find_first_of("\r\n "), std::string::npos) << "no raw line break or space";
    EXPECT_EQ(mail.to, kSupportAddress);
    EXPECT_EQ(mail.subject, "【ぽてりんスターリューム！】アプリお問い合わせ[プレイヤーID：12345]");
    EXPECT_THAT(mail.body, StartsWith(head()));
    EXPECT_THAT(mail.body, HasSubstr("「brevant.test」からのメール"));
    EXPECT_THAT(mail.body, EndsWith("・機種変更に伴なうデータ移行については [メニュー] > [データ引き継ぎ] をご参照ください。\n"));
}

TEST_F(MailerTest, TheRefundMailKeepsTheSubjectAndEndsWithItsNotesAndAnEndedServiceDropsTwoLines) {
    MailerController::OpenMailerRepayment();
    const Mail refund = last();
    EXPECT_EQ(refund.subject, "【ぽてりんスターリューム！】アプリお問い合わせ[プレイヤーID：12345]");
    // The whole body is compared, so nothing may stand between the head and the notes or after
    // them.
    EXPECT_EQ(refund.body, head() + "【注意事項】返金お問い合わせ文言");

    // The ended status is stored before the mail is opened, since the text is put together at that
    // moment. The head stays the same; the notes lose the lines on large outages and on data
    // transfer.
    Brevant::App::ClientData::Prefs::AppliStatusCache ended;
    ended.isAppliStatusEnd = true;
    Brevant::Core::Manager::KvsManager::Instance().SetData(ended);
    MailerController::OpenMailer();
    const Mail after = last();
    EXPECT_THAT(after.body, StartsWith(head() + "【注意事項】\n"));
    EXPECT_THAT(after.body, Not(HasSubstr("大規模な障害")));
    EXPECT_THAT(after.body, Not(HasSubstr("データ移行")));
    EXPECT_THAT(after.body, EndsWith("ご返答までに数日お時間を頂く場合がございます。\n"));
}

}  // namespace MailerTests
}  // namespace
