/*
 * Runs the two age requests for a screen: each reports its start, calls the age manager, and wraps
 * both callbacks so that they do nothing once the sequence or its handler has gone.
 */
#include "scenes/shop/purchase/PurchaseGameLibAgeSequence.h"

#include "scenes/shop/purchase/PurchaseGameLibAgeManager.h"

namespace Solvane::Purchase {

using QuentaGameLib::AgeVerification;

void PurchaseGameLibAgeSequence::RegisterAge(bool isMinor, const std::string& birthday) {
    // Reported once here, although the manager makes two service calls for a registration.
    start();
    PurchaseGameLibAgeManager::RegisterAge(
        isMinor, birthday,
        WhileAlive([this] { finish([](Handler& handler) { handler.OnRegisterAgeFinished(); }); }),
        failWith(&Handler::OnRegisterAgeFailure));
}

void PurchaseGameLibAgeSequence::VerifyAge() {
    start();
    PurchaseGameLibAgeManager::VerifyAge(
        WhileAlive([this](const AgeVerification& response) {
            // The response is captured by value because the handler may run the action after the
            // reference has ended.
            finish([response](Handler& handler) { handler.OnVerifyAgeFinished(response); });
        }),
        failWith(&Handler::OnVerifyAgeFailure));
}

}  // namespace Solvane::Purchase
