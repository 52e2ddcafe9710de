#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/NativeCall.h"
#include "platform/quenta/IPaymentPlugin.h"
#include "platform/quenta/LocalAccountServer.h"
#include "platform/quenta/LocalAnswerQueue.h"
#include "platform/quenta/PaymentError.h"

namespace QuentaGameLib {

// The local stand-in of the service's native half on one device. The device account's uuid is derived
// from the app id and the device's identifier (the setting "device.unique_identifier" unless the plugin
// is given one), so it is the same on every run; a signature is the Base64 of HMAC-SHA256 of the data
// under the setting "quenta.sign_secret", which the local game server checks with the same secret.
// Accounts, transfer codes, keyword lists and the shop (LocalShop) live on a LocalAccountServer, which
// devices made with the same one share. Asynchronous calls answer on a later frame (the next one unless a
// test sets a delay), computed when the answer is due. Before initialisation every asynchronous call fails
// with NotInitialized; calls about the account fail with NotAuthorized until an authorisation has been
// answered.
//
// Tests script the plugin: InjectFailure queues a failure with a code for the next call of a named
// operation (native names: "sign", "authorize", "verifyMigrationCode", ...), and getError then reports
// the given level; ScriptAnswer queues a record to answer in place of the stand-in's own. Both are used
// up one call at a time, failures first.
class LocalPaymentPlugin : public IPaymentPlugin {
public:
    static constexpr std::int32_t BadArgument = 1;
    static constexpr std::int32_t NotInitialized = 2;
    static constexpr std::int32_t NotAuthorized = 16;

    LocalPaymentPlugin();
    explicit LocalPaymentPlugin(std::shared_ptr<LocalAccountServer> server, std::string deviceId = {});

    void initializePayment(const std::string& appId, const std::string& appSecret,
                           const std::map<std::string, std::string>& config) override;
    // Empty until initialised.
    std::string getUuid() override;
    bool isAuthorized() override { return authorized_; }
    void resetAuthorization() override;
    std::string sign(const std::string& data) override;
    bool isDeviceChanged() override { return deviceChanged_; }
    // A code never given a level reports level Error.
    std::string getError(std::int32_t code) override;

    void authorize(const std::string& payload, NativeAnswer answer) override;
    void updateUserToken(NativeAnswer answer) override;
    void queryXuid(NativeAnswer answer) override;
    void requestMigrationCode(std::int32_t renew, NativeAnswer answer) override;
    void registerMigrationPassword(const std::string& password, NativeAnswer answer) override;
    void verifyMigrationCode(const std::string& code, const std::string& password,
                             NativeAnswer answer) override;
    void requestMigration(const std::string& result, NativeAnswer answer) override;
    void queryBalance(std::int32_t days, NativeAnswer answer) override;
    void queryRefundBalance(NativeAnswer answer) override;

    void registerAge(bool isMinor, const std::string& birthDay, NativeAnswer answer) override;
    void verifyAge(NativeAnswer answer) override;
    void queryProductList(NativeAnswer answer) override;
    void queryOrder(const std::string& product, NativeAnswer answer) override;
    void submit(const std::string& order, NativeAnswer answer) override;
    void queryUnfinishedOrder(NativeAnswer answer) override;
    void restorePurchaseTransaction(NativeAnswer answer) override;
    void queryHistory(std::int32_t offset, std::int32_t limit, NativeAnswer answer) override;
    void queryPurchaseAlert(const std::string& product, NativeAnswer answer) override;
    void queryPurchaseAlertSetting(NativeAnswer answer) override;
    void updatePurchaseAlertSetting(const std::string& setting, NativeAnswer answer) override;
    void queryTicketStatus(NativeAnswer answer) override;

    void queryKeywordList(NativeAnswer answer) override;
    void setCacheEnabled(bool on) override;
    bool isRestricted(const std::string& name) override { return restrictions_.count(name) != 0; }
    void filterWithBase64EncodedString(const std::string& text, NativeAnswer answer) override;

    void InjectFailure(const std::string& operation, std::int32_t code, ErrorLevelType level);
    void ScriptAnswer(const std::string& operation, const nlohmann::json& record);
    // An answer text as it stands, which need not be JSON.
    void ScriptAnswerText(const std::string& operation, std::string text);
    void SetErrorLevel(std::int32_t code, ErrorLevelType level) { levels_[code] = level; }
    // Answers arrive this many frames after their call (at least 1).
    void SetAnswerDelay(int frames) { delay_ = frames; }
    void SetDeviceChanged(bool changed) { deviceChanged_ = changed; }
    // A newly installed app: the device gets its account at its first authorisation, not at initialisation.
    void SetNewInstall(bool newInstall) { newInstall_ = newInstall; }
    void SetRestricted(const std::string& name, bool restricted);

    LocalAccountServer& Server() { return *server_; }
    bool IsCacheEnabled() const { return cacheEnabled_; }
    std::size_t PendingAnswers() const { return answers_.Pending(); }
    // The calls in order, with their arguments; passwords show as "***".
    const std::vector<Platform::NativeCall>& Calls() const { return calls_; }
    std::size_t CountOf(const std::string& method) const;

private:
    using Outcome = LocalAccountServer::Outcome;

    void failIfInjected(const std::string& operation);
    // Records the call and queues its answer: a scripted one, or serve()'s when it is due.
    void answerLater(const std::string& operation, std::vector<std::string> arguments, NativeAnswer answer,
                     std::function<Outcome()> serve);
    // Whether the answer is a success, and its text.
    std::pair<bool, std::string> answerText(const std::string& operation,
                                            const std::function<Outcome()>& serve);
    // serve() once initialised, and for `authorised` calls once authorised.
    Outcome whenReady(bool authorised, const std::function<Outcome()>& serve) const;
    std::string deviceId() const;
    // The device's account, made from the app id and the device's identifier.
    void openAccount();
    // Answers a purchase call of the authorised account, its JSON argument read first: a text that is
    // not a JSON object fails with BadArgument.
    void answerPurchase(const std::string& operation, std::vector<std::string> arguments,
                        const std::string& argument, NativeAnswer answer,
                        std::function<Outcome(const nlohmann::json& argument)> serve);

    std::shared_ptr<LocalAccountServer> server_;
    std::string deviceId_;
    LocalAnswerQueue answers_;
    int delay_ = 1;
    std::string uuid_;
    bool initialized_ = false;
    bool authorized_ = false;
    bool deviceChanged_ = false;
    bool newInstall_ = false;
    std::string appId_;
    bool keywordListLoaded_ = false;
    bool cacheEnabled_ = false;
    std::set<std::string> restrictions_;
    std::map<std::string, std::deque<std::int32_t>> pendingFailures_;
    std::map<std::string, std::deque<std::string>> scriptedAnswers_;
    std::map<std::int32_t, ErrorLevelType> levels_;
    std::vector<Platform::NativeCall> calls_;
};

}  // namespace QuentaGameLib
