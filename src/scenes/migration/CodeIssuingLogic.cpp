/*
 * Passes the two steps of issuing to the payment library and returns the answers through
 * callbacks. On failure only the numeric code goes on to onFailure; the library's message is
 * dropped. Nothing is written to the context here, so the caller stores the code itself.
 */
#include "scenes/migration/CodeIssuingLogic.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "platform/quenta/Payment.h"

namespace Brevant::Scenes::Migration {

using Extensions::ActionExtension;

void CodeIssuingLogic::RequestCode(std::function<void(const std::string& code)> onCode, OnFailure onFailure) {
    QuentaGameLib::Payment::requestMigrationCode(
        Renew, std::move(onCode), [onFailure = std::move(onFailure)](std::int32_t code, const std::string&) {
            ActionExtension::SafeCall(onFailure, code);
        });
}

void CodeIssuingLogic::RegisterPassword(const std::string& password, std::function<void()> onRegistered,
                                        OnFailure onFailure) {
    // The callbacks do not capture the password; it is only passed through.
    QuentaGameLib::Payment::registerMigrationPassword(
        password, std::move(onRegistered),
        [onFailure = std::move(onFailure)](std::int32_t code, const std::string&) {
            ActionExtension::SafeCall(onFailure, code);
        });
}

}  // namespace Brevant::Scenes::Migration
