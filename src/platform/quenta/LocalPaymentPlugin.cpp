/*
 * Answers the payment calls of a game from local state and a LocalAccountServer. An asynchronous
 * method wraps its work in a closure for answerLater, which records the call and queues the
 * answer; when that falls due, answerText picks an injected failure, a scripted text or the
 * closure's own result, and whenReady guards the closure against a missing initialisation or
 * authorisation. The closures read uuid_, authorized_ and the other flags when they run, not when
 * the call is made, so an answer delivered earlier changes the outcome of calls still waiting.
 * Synchronous methods act at once and report an injected failure by throwing PaymentFailure.
 */
#include "platform/quenta/LocalPaymentPlugin.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/Base64.h"
#include "engine/core/Settings.h"
#include "platform/quenta/AnswerJson.h"
#include "platform/quenta/LocalShop.h"
#include "platform/quenta/PaymentFailure.h"

namespace QuentaGameLib {
namespace {

// Stands in calls_ for the app secret and the migration passwords, so the recorded arguments keep
// their number and positions without holding the values.
constexpr const char* kHidden = "***";

// A version-4-shaped uuid made from the SHA-256 of the seed.
std::string uuidFrom(const std::string& seed) {
    // SHA-256 fills 32 bytes of this buffer; the uuid uses the first 16.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(seed.data(), seed.size(), digest.data(), &length, EVP_sha256(), nullptr);
    // The high half of byte 6 becomes the version digit 4 and the top two bits of byte 8 become
    // 10, the variant: 0xff turns into 0x4f in the first and 0xbf in the second.
    digest[6] = static_cast<unsigned char>((digest[6] & 0x0f) | 0x40);
    digest[8] = static_cast<unsigned char>((digest[8] & 0x3f) | 0x80);
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        // Two hex digits and the terminating zero.
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02x", digest[static_cast<std::size_t>(i)]);
        text += pair;
    }
    return text;
}

std::string failureJson(const LocalAccountServer::Outcome& outcome) {
    // The native side sends its numbers as text.
    return nlohmann::json{{"code", std::to_string(outcome.code)}, {"description", outcome.description}}
        .dump();
}

// An empty optional means the text was not Base64, which differs from a text that decodes to an
// empty string. Only std::invalid_argument is turned into it; other exceptions pass through.
std::optional<std::string> decodedText(const std::string& base64) {
    try {
        const std::vector<std::uint8_t> bytes = Engine::Base64::Decode(base64);
        return std::string(bytes.begin(), bytes.end());
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

// Each plugin made this way gets a server of its own, so it shares no accounts with another
// device.
LocalPaymentPlugin::LocalPaymentPlugin() : LocalPaymentPlugin(std::make_shared<LocalAccountServer>()) {}

// The server must not be null, as the methods dereference it without a check. An empty deviceId
// leaves the identifier to the setting.
LocalPaymentPlugin::LocalPaymentPlugin(std::shared_ptr<LocalAccountServer> server, std::string deviceId)
    : server_(std::move(server)), deviceId_(std::move(deviceId)) {}

// The service keeps the device's account across initialisations, a moved-in one too.
void LocalPaymentPlugin::initializePayment(const std::string& appId, const std::string& /*appSecret*/,
                                           const std::map<std::string, std::string>& /*config*/) {
    // Recorded before the injected failure is looked up, so a call that throws still shows in
    // calls_ and in CountOf.
    calls_.push_back({"initializePayment", {appId, kHidden}});
    failIfInjected("initializePayment");
    // Must be stored before openAccount, which derives the uuid from it. A uuid already held is
    // kept, even when a different app id is passed.
    appId_ = appId;
    if (!newInstall_) {
        openAccount();
    }
    initialized_ = true;
}

// Not recorded in calls_. On a new install the uuid stays empty past initialisation, until
// authorize or requestMigration sets it.
std::string LocalPaymentPlugin::getUuid() {
    failIfInjected("getUuid");
    return uuid_;
}

void LocalPaymentPlugin::resetAuthorization() {
    calls_.push_back({"resetAuthorization", {}});
    failIfInjected("resetAuthorization");
    // Only the flag is dropped: uuid_ stays, so the next authorize returns to the same account.
    // Account calls still waiting in the queue will now fail with NotAuthorized.
    authorized_ = false;
}

std::string LocalPaymentPlugin::sign(const std::string& data) {
    failIfInjected("sign");
    // Read at each call, so a changed setting counts from the next signature on.
    const std::string secret = Engine::Settings::Get("quenta.sign_secret");
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac.data(), &length);
    // Only the bytes HMAC wrote are encoded, 32 for SHA-256, not the whole buffer.
    return Engine::Base64::Encode(std::span<const std::uint8_t>(mac.data(), length));
}

std::string LocalPaymentPlugin::getError(std::int32_t code) {
    // Looked up with find, so that asking about an unknown code adds no entry. Levels outlast the
    // queued failure they came with, since the game asks for them after the failure has been used
    // up.
    auto found = levels_.find(code);
    const ErrorLevelType level = found == levels_.end() ? ErrorLevelType::Error : found->second;
    // The native side sends its numbers as text.
    return nlohmann::json{{"error_code", std::to_string(code)},
                          {"error_level", std::to_string(static_cast<int>(level))}}
        .dump();
}

void LocalPaymentPlugin::authorize(const std::string& payload, NativeAnswer answer) {
    // The outer closure copies payload because it runs after the caller's string may be gone. The
    // inner one may capture by reference, as whenReady runs it before returning. The other
    // asynchronous methods follow the same pattern.
    answerLater("authorize", {}, std::move(answer), [this, payload] {
        return whenReady(false, [&] {
            // The parse is only a check of form; the payload's contents are not used.
            if (!AnswerJson::Parse(payload)) {
                return Outcome::Failure(BadArgument, "the payload is not a JSON object");
            }
            // Needed here for a new install, which has no uuid yet.
            openAccount();
            Outcome outcome = server_->Authorize(uuid_, deviceId());
            // A refused authorisation also ends an earlier one. An injected or scripted answer to
            // "authorize" never gets here and leaves the flag as it was, so a scripted success
            // does not authorise the device.
            authorized_ = outcome.ok;
            return outcome;
        });
    });
}

void LocalPaymentPlugin::updateUserToken(NativeAnswer answer) {
    answerLater("updateUserToken", {}, std::move(answer), [this] {
        return whenReady(false, [&] {
            // isDeviceChanged keeps its old value until this answer is due.
            deviceChanged_ = false;
            return Outcome::Record();
        });
    });
}

void LocalPaymentPlugin::queryXuid(NativeAnswer answer) {
    answerLater("queryXuid", {}, std::move(answer),
                [this] { return whenReady(true, [&] { return server_->Xuid(uuid_); }); });
}

void LocalPaymentPlugin::requestMigrationCode(std::int32_t renew, NativeAnswer answer) {
    answerLater("requestMigrationCode", {std::to_string(renew)}, std::move(answer), [this, renew] {
        // Any renew other than 0 asks for a new code; the recorded argument keeps the number as
        // given.
        return whenReady(true, [&] { return server_->IssueMigrationCode(uuid_, renew != 0); });
    });
}

void LocalPaymentPlugin::registerMigrationPassword(const std::string& password, NativeAnswer answer) {
    // The record gets the mask, while the closure carries the real password to the server.
    answerLater("registerMigrationPassword", {kHidden}, std::move(answer), [this, password] {
        return whenReady(true, [&] { return server_->RegisterPassword(uuid_, password); });
    });
}

void LocalPaymentPlugin::verifyMigrationCode(const std::string& code, const std::string& password,
                                             NativeAnswer answer) {
    answerLater("verifyMigrationCode", {code, kHidden}, std::move(answer), [this, code, password] {
        // Needs no authorisation, because the account in question is not the one of this device:
        // the code and the password are all the server is given.
        return whenReady(false, [&] { return server_->Verify(code, password); });
    });
}

// The device takes the moved account's uuid and needs a fresh authorisation for it.
void LocalPaymentPlugin::requestMigration(const std::string& result, NativeAnswer answer) {
    answerLater("requestMigration", {}, std::move(answer), [this, result] {
        return whenReady(false, [&] {
            std::optional<nlohmann::json> verified = AnswerJson::Parse(result);
            if (!verified) {
                return Outcome::Failure(BadArgument, "the verification result is not a JSON object");
            }
            Outcome outcome = server_->Migrate(AnswerJson::Text(*verified, "migration_token"), deviceId());
            if (outcome.ok) {
                // The uuid has to be read before the record is emptied below. As uuid_ is then no
                // longer empty, openAccount will not replace it with the derived one.
                uuid_ = AnswerJson::Text(outcome.record, "uuid");
                authorized_ = false;
                // The caller gets an empty object and learns the new uuid from getUuid.
                outcome.record = nlohmann::json::object();
            }
            return outcome;
        });
    });
}

void LocalPaymentPlugin::queryBalance(std::int32_t days, NativeAnswer answer) {
    answerLater("queryBalance", {std::to_string(days)}, std::move(answer),
                [this] { return whenReady(true, [&] { return server_->BalanceOf(uuid_); }); });
}

void LocalPaymentPlugin::queryRefundBalance(NativeAnswer answer) {
    // Asks the server for the same record as queryBalance.
    answerLater("queryRefundBalance", {}, std::move(answer),
                [this] { return whenReady(true, [&] { return server_->BalanceOf(uuid_); }); });
}

void LocalPaymentPlugin::registerAge(bool isMinor, const std::string& birthDay, NativeAnswer answer) {
    answerLater(
        "registerAge", {isMinor ? "true" : "false", birthDay}, std::move(answer), [this, isMinor, birthDay] {
            return whenReady(true, [&] { return server_->Shop().RegisterAge(uuid_, isMinor, birthDay); });
        });
}

void LocalPaymentPlugin::verifyAge(NativeAnswer answer) {
    answerLater("verifyAge", {}, std::move(answer),
                [this] { return whenReady(true, [&] { return server_->Shop().VerifyAge(uuid_); }); });
}

void LocalPaymentPlugin::queryProductList(NativeAnswer answer) {
    answerLater("queryProductList", {}, std::move(answer),
                [this] { return whenReady(true, [&] { return server_->Shop().ProductList(); }); });
}

void LocalPaymentPlugin::queryOrder(const std::string& product, NativeAnswer answer) {
    answerPurchase("queryOrder", {product}, product, std::move(answer),
                   [this](const nlohmann::json& argument) {
                       return server_->Shop().QueryOrder(uuid_, AnswerJson::Text(argument, "product_id"));
                   });
}

void LocalPaymentPlugin::submit(const std::string& order, NativeAnswer answer) {
    answerPurchase("submit", {order}, order, std::move(answer), [this](const nlohmann::json& argument) {
        // Open yields the account to which the shop credits the gems of the order.
        return server_->Shop().Submit(uuid_, AnswerJson::Text(argument, "order_id"),
                                      server_->Open(uuid_, deviceId()));
    });
}

void LocalPaymentPlugin::queryUnfinishedOrder(NativeAnswer answer) {
    answerLater("queryUnfinishedOrder", {}, std::move(answer), [this] {
        return whenReady(true, [&] { return server_->Shop().QueryUnfinishedOrder(uuid_); });
    });
}

void LocalPaymentPlugin::restorePurchaseTransaction(NativeAnswer answer) {
    answerLater("restorePurchaseTransaction", {}, std::move(answer), [this] {
        return whenReady(
            true, [&] { return server_->Shop().RestoreOrders(uuid_, server_->Open(uuid_, deviceId())); });
    });
}

void LocalPaymentPlugin::queryHistory(std::int32_t offset, std::int32_t limit, NativeAnswer answer) {
    answerLater("queryHistory", {std::to_string(offset), std::to_string(limit)}, std::move(answer),
                [this, offset, limit] {
                    return whenReady(true, [&] {
                        // History converts both numbers to an unsigned type, where -1 would become
                        // a huge value, so they are checked first. Offset 0 with limit 1 is the
                        // smallest valid page.
                        if (offset < 0 || limit < 1) {
                            return Outcome::Failure(
                                BadArgument, "a page needs an offset of 0 or more and a limit of 1 or more");
                        }
                        return server_->Shop().History(uuid_, offset, limit);
                    });
                });
}

void LocalPaymentPlugin::queryPurchaseAlert(const std::string& product, NativeAnswer answer) {
    answerPurchase("queryPurchaseAlert", {product}, product, std::move(answer),
                   [this](const nlohmann::json& argument) {
                       // The price comes from the caller's argument, not from the product list.
                       return server_->Shop().PurchaseAlert(uuid_, AnswerJson::Number(argument, "price"));
                   });
}

void LocalPaymentPlugin::queryPurchaseAlertSetting(NativeAnswer answer) {
    answerLater("queryPurchaseAlertSetting", {}, std::move(answer),
                [this] { return whenReady(true, [&] { return server_->Shop().AlertSetting(uuid_); }); });
}

void LocalPaymentPlugin::updatePurchaseAlertSetting(const std::string& setting, NativeAnswer answer) {
    answerPurchase("updatePurchaseAlertSetting", {setting}, setting, std::move(answer),
                   [this](const nlohmann::json& argument) {
                       return server_->Shop().UpdateAlertSetting(
                           uuid_, AnswerJson::Flag(argument, "purchaseAlert"),
                           AnswerJson::Number(argument, "thresholdAmount"));
                   });
}

void LocalPaymentPlugin::queryTicketStatus(NativeAnswer answer) {
    answerLater("queryTicketStatus", {}, std::move(answer),
                [this] { return whenReady(true, [&] { return server_->Shop().TicketStatus(uuid_); }); });
}

void LocalPaymentPlugin::queryKeywordList(NativeAnswer answer) {
    answerLater("queryKeywordList", {}, std::move(answer), [this] {
        return whenReady(false, [&] {
            // filterWithBase64EncodedString depends on this flag. An injected or scripted answer
            // skips this closure and leaves the flag unset.
            keywordListLoaded_ = true;
            return Outcome::Record();
        });
    });
}

void LocalPaymentPlugin::setCacheEnabled(bool on) {
    calls_.push_back({"setCacheEnabled", {on ? "true" : "false"}});
    cacheEnabled_ = on;
}

void LocalPaymentPlugin::filterWithBase64EncodedString(const std::string& text, NativeAnswer answer) {
    answerLater("filterWithBase64EncodedString", {text}, std::move(answer), [this, text] {
        return whenReady(false, [&] {
            // Tested before the decoding, so without a loaded list even malformed Base64 gives
            // NotInitialized.
            if (!keywordListLoaded_) {
                return Outcome::Failure(NotInitialized, "the keyword list has not been loaded");
            }
            std::optional<std::string> decoded = decodedText(text);
            if (!decoded) {
                return Outcome::Failure(BadArgument, "the text is not Base64");
            }
            return Outcome::Record({{"filter_status", std::to_string(server_->FilterStatus(*decoded))}});
        });
    });
}

void LocalPaymentPlugin::InjectFailure(const std::string& operation, std::int32_t code,
                                       ErrorLevelType level) {
    // Failures of one operation are used in the order they were injected. The level belongs to the
    // code, not to the queued entry: injecting the same code again with another level changes it
    // for both.
    pendingFailures_[operation].push_back(code);
    levels_[code] = level;
}

void LocalPaymentPlugin::ScriptAnswer(const std::string& operation, const nlohmann::json& record) {
    ScriptAnswerText(operation, record.dump());
}

void LocalPaymentPlugin::ScriptAnswerText(const std::string& operation, std::string text) {
    // Only asynchronous operations look here, and a scripted text is delivered as a success;
    // failures have to come from InjectFailure.
    scriptedAnswers_[operation].push_back(std::move(text));
}

void LocalPaymentPlugin::SetRestricted(const std::string& name, bool restricted) {
    if (restricted) {
        restrictions_.insert(name);
    } else {
        restrictions_.erase(name);
    }
}

// Counts calls as made, whether they failed or are still waiting. Methods that record nothing,
// such as sign and getUuid, give 0.
std::size_t LocalPaymentPlugin::CountOf(const std::string& method) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(),
                      [&](const Platform::NativeCall& call) { return call.method == method; }));
}

void LocalPaymentPlugin::failIfInjected(const std::string& operation) {
    auto found = pendingFailures_.find(operation);
    // A used-up queue stays in the map, so an empty one also means that nothing is injected.
    if (found == pendingFailures_.end() || found->second.empty()) {
        return;
    }
    const std::int32_t code = found->second.front();
    // Removed before the throw, so that the next call goes through.
    found->second.pop_front();
    throw PaymentFailure(code, "injected failure of " + operation);
}

void LocalPaymentPlugin::answerLater(const std::string& operation, std::vector<std::string> arguments,
                                     NativeAnswer answer, std::function<Outcome()> serve) {
    calls_.push_back({operation, std::move(arguments)});
    // delay_ is read now, so SetAnswerDelay affects later calls only. Everything inside runs when
    // the answer is due: a failure injected after the call but before that moment still hits it.
    answers_.Push(delay_, [this, operation, answer = std::move(answer), serve = std::move(serve)] {
        // Computed even when there is no callback to deliver to, since serve may change state that
        // later calls rely on.
        auto [ok, text] = answerText(operation, serve);
        const auto& deliver = ok ? answer.onSuccess : answer.onFailure;
        if (deliver) {
            deliver(text);
        }
    });
}

std::pair<bool, std::string> LocalPaymentPlugin::answerText(const std::string& operation,
                                                            const std::function<Outcome()>& serve) {
    // An injected or scripted answer returns before serve runs, so it skips the readiness checks
    // of whenReady too and can be given before initialisation.
    if (auto failures = pendingFailures_.find(operation);
        failures != pendingFailures_.end() && !failures->second.empty()) {
        const std::int32_t code = failures->second.front();
        failures->second.pop_front();
        return {false, failureJson(Outcome::Failure(code, "injected failure of " + operation))};
    }
    if (auto texts = scriptedAnswers_.find(operation);
        texts != scriptedAnswers_.end() && !texts->second.empty()) {
        // Moved out first, because pop_front destroys the entry.
        std::string text = std::move(texts->second.front());
        texts->second.pop_front();
        return {true, std::move(text)};
    }
    const Outcome outcome = serve();
    return outcome.ok ? std::pair{true, outcome.record.dump()} : std::pair{false, failureJson(outcome)};
}

LocalPaymentPlugin::Outcome LocalPaymentPlugin::whenReady(bool authorised,
                                                          const std::function<Outcome()>& serve) const {
    // Comes first, so a device that is neither initialised nor authorised gets code 2, not 16.
    if (!initialized_) {
        return Outcome::Failure(NotInitialized, "the service has not been initialised");
    }
    if (authorised && !authorized_) {
        return Outcome::Failure(NotAuthorized, "the device has not been authorised");
    }
    return serve();
}

void LocalPaymentPlugin::answerPurchase(const std::string& operation, std::vector<std::string> arguments,
                                        const std::string& argument, NativeAnswer answer,
                                        std::function<Outcome(const nlohmann::json& argument)> serve) {
    answerLater(operation, std::move(arguments), std::move(answer), [this, operation, argument, serve] {
        // Readiness is checked before the argument is parsed, so an unauthorised call with
        // malformed JSON reports NotAuthorized, not BadArgument.
        return whenReady(true, [&] {
            std::optional<nlohmann::json> read = AnswerJson::Parse(argument);
            return read ? serve(*read)
                        : Outcome::Failure(BadArgument,
                                           "the argument of " + operation + " is not a JSON object");
        });
    });
}

void LocalPaymentPlugin::openAccount() {
    // Derived only while there is no uuid, which keeps a moved-in account in place when the device
    // initialises or authorises again.
    if (uuid_.empty()) {
        uuid_ = uuidFrom("uuid:" + appId_ + ":" + deviceId());
    }
    server_->Open(uuid_, deviceId());
}

std::string LocalPaymentPlugin::deviceId() const {
    // The setting is read at each use; a change to it does not alter a uuid already derived.
    return deviceId_.empty() ? Engine::Settings::GetOr("device.unique_identifier", "") : deviceId_;
}

}  // namespace QuentaGameLib
