#pragma once

#include <functional>
#include <string>

#include "platform/quenta/AgeVerification.h"
#include "platform/quenta/Payment.h"

namespace Solvane::Purchase {

// The payment service's age calls, with the last age group asked kept for the run: the order flow asks
// it before every order, and only a registration in this run can change it.
class PurchaseGameLibAgeManager {
public:
    using OnFailure = QuentaGameLib::Payment::OnFailure;
    using OnAge = std::function<void(const QuentaGameLib::AgeVerification&)>;

    // From the kept answer when there is one, else from the service, whose answer is kept.
    static void VerifyAge(OnAge onSuccess, OnFailure onFailure);
    // Forgets the kept answer, registers, and then asks the age again, so that the kept answer is the
    // registered group; a failure of either call goes to onFailure. birthday: "yyyy-MM-dd".
    static void RegisterAge(bool isMinor, const std::string& birthday, std::function<void()> onSuccess,
                            OnFailure onFailure);
    static void ClearCache();
};

}  // namespace Solvane::Purchase
