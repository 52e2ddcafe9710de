/*
 * Composes a support mail and opens it in the device's mail app. Both public openers go through
 * open, which differs only by mail type, stops when no support address is set, and joins the
 * address, subject and body into one mailto URI. The subject and body are escaped by their own
 * builders, so open must not escape them again.
 */
#include "scenes/home/MailerController.h"

#include <optional>

#include "engine/core/Settings.h"
#include "engine/device/DeviceInfo.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/UrlString.h"
#include "network/VersionManager.h"
#include "platform/mail/MailComposer.h"
#include "player/prefs/AppliStatusCache.h"
#include "storage/kvs/KvsManager.h"

namespace Brevant::UI::Menu {
namespace {

using Solvane::Http::Util::EncodingUtility::UrlString;

constexpr const char* kSubject = "【ぽてりんスターリューム！】アプリお問い合わせ[プレイヤーID：{0}]";
constexpr const char* kRepaymentNotes = "【注意事項】返金お問い合わせ文言";

// Takes what follows the last "@"; text without one comes back whole.
std::string domainOf(const std::string& address) {
    const std::size_t at = address.rfind('@');
    return at == std::string::npos ? address : address.substr(at + 1);
}

// The lines both notes of a normal question share.
std::string commonNotes(const std::string& supportAddress) {
    return "【注意事項】\n"
           "・サポート対応時間 : 10:00～18:00（土日祝祭日を除く）\n" +
           Solvane::CompositeFormat::Format(
               "・ドメイン指定受信を設定されている方は「{0}"
               "」からのメールを受信できるよう設定してください。\n",
               domainOf(supportAddress)) +
           "・メール送信後システムより自動返信が行われますので、自動返信メールが確認できない場合各種設定をご"
           "確認ください。\n"
           "・お問い合わせへの返答はメールのみとなっております。\n"
           "・お問い合わせへの返答は原則24時間以内にご返答させていただきますが、個別のデータ調査などが必要な"
           "場合、"
           "ご返答までに数日お時間を頂く場合がございます。\n";
}

// A missing setting becomes an empty string, which open treats the same as an empty one: it logs
// and sends nothing.
std::string supportAddress() {
    return Engine::Settings::Find(MailerController::SupportAddressSetting).value_or("");
}

}  // namespace

void MailerController::OpenMailer() {
    open(MailType::Normal);
}

void MailerController::OpenMailerRepayment() {
    open(MailType::Repayment);
}

void MailerController::open(MailType type) {
    const std::string address = supportAddress();
    if (address.empty()) {
        Debug::LogError(std::string("Mailer: no ") + SupportAddressSetting);
        return;
    }
    // One snapshot of the cached player serves both subject and body, so the player id in them
    // agrees.
    const App::ClientData::UserDataCacher::UserCache cache =
        App::ClientData::UserDataCacher::GetCachedUserData();
    // Only the values are escaped. Escaping the joined string would also encode the "?", "&" and
    // "=" that separate the URI's parts.
    Platform::MailComposer::Get().OpenMailto("mailto:" + address + "?subject=" + createSubject(cache, type) +
                                             "&body=" + createBody(cache, type));
}

std::string MailerController::createSubject(const App::ClientData::UserDataCacher::UserCache& cache,
                                            MailType /*type*/) {
    // The id goes in before escaping, so the whole subject is encoded once. Both mail types share
    // this subject.
    return UrlString::EscapeDataString(Solvane::CompositeFormat::Format(kSubject, cache.UserID));
}

std::string MailerController::createBody(const App::ClientData::UserDataCacher::UserCache& cache,
                                         MailType type) {
    using Solvane::CompositeFormat;
    // Player and device data come first, then blank headings for the player to fill in, and last
    // the notes chosen by type.
    std::string body = CompositeFormat::Format("プレイヤー名：{0}\n", cache.UserName) +
                       CompositeFormat::Format("プレイヤーID：{0}\n", cache.UserID) +
                       CompositeFormat::Format("アプリバージョン：{0}\n",
                                               Core::Manager::VersionManager::Instance().GetLocalVersion(
                                                   Core::Manager::VersionCategory::CLIENT)) +
                       CompositeFormat::Format("ご利用機種名：{0}\n", Engine::DeviceInfo::Model()) +
                       CompositeFormat::Format("ご利用のOS：{0}\n", Engine::DeviceInfo::OperatingSystem()) +
                       "\n■発生日時：\n■発生箇所：\n■現象の詳細：\n\n";
    // The refund notes don't depend on the service's state, so the stored status is read only for
    // a normal question.
    if (type == MailType::Repayment) {
        body += kRepaymentNotes;
    } else {
        const bool ended = Core::Manager::KvsManager::Instance()
                               .SafeGetDataSync<App::ClientData::Prefs::AppliStatusCache>()
                               .isAppliStatusEnd;
        body += ended ? MessageAppStatusEnd(supportAddress()) : MessageAppStatusActive(supportAddress());
    }
    // Escaping comes last, over the complete text: line breaks become %0A, and an "&" in a
    // player's name becomes %26 instead of ending the body early.
    return UrlString::EscapeDataString(body);
}

// Adds to the shared notes the two points that need a running app: answers given through in-app
// notices, and the data transfer menu.
std::string MailerController::MessageAppStatusActive(const std::string& supportAddress) {
    return commonNotes(supportAddress) +
           "・大規模な障害などが発生した場合、アプリ内でのお知らせをもって返答と代えさせて頂く場合がございま"
           "す。\n"
           "・機種変更に伴なうデータ移行については [メニュー] > [データ引き継ぎ] をご参照ください。\n";
}

std::string MailerController::MessageAppStatusEnd(const std::string& supportAddress) {
    return commonNotes(supportAddress);
}

}  // namespace Brevant::UI::Menu
