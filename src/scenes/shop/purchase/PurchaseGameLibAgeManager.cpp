/*
 * Answers age queries from a slot in the current session and goes to Payment only when that slot
 * is empty. A successful answer fills the slot, and a registration empties it and then queries
 * again through VerifyAge.
 */
#include "scenes/shop/purchase/PurchaseGameLibAgeManager.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Solvane::Purchase {

using Brevant::Extensions::ActionExtension;
using QuentaGameLib::AgeVerification;
using QuentaGameLib::Payment;

namespace {

struct AgeCache {
    std::optional<AgeVerification> ageInfoCache;
};

std::optional<AgeVerification>& ageInfoCache() {
    return Engine::Session::Current().Get<AgeCache>().ageInfoCache;
}

}  // namespace

void PurchaseGameLibAgeManager::VerifyAge(OnAge onSuccess, OnFailure onFailure) {
    // A kept answer is delivered before VerifyAge returns, so callers must be ready for the
    // callback to run inside the call.
    if (const std::optional<AgeVerification>& cached = ageInfoCache()) {
        ActionExtension::SafeCall(onSuccess, *cached);
        return;
    }
    Payment::verifyAge(
        [onSuccess](const AgeVerification& answer) {
            // Stored before the callback runs, so that code called from it already finds the
            // answer. A failure stores nothing, and the next call asks again.
            ageInfoCache() = answer;
            ActionExtension::SafeCall(onSuccess, answer);
        },
        std::move(onFailure));
}

void PurchaseGameLibAgeManager::RegisterAge(bool isMinor, const std::string& birthday,
                                            std::function<void()> onSuccess, OnFailure onFailure) {
    // Without this the VerifyAge below would answer with the group kept from before the
    // registration.
    ClearCache();
    Payment::registerAge(
        isMinor, birthday,
        [onSuccess, onFailure] {
            VerifyAge([onSuccess](const AgeVerification&) { ActionExtension::SafeCall(onSuccess); },
                      onFailure);
        },
        onFailure);
}

void PurchaseGameLibAgeManager::ClearCache() {
    ageInfoCache().reset();
}

}  // namespace Solvane::Purchase
