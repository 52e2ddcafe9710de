#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/time/DateTime.h"
#include "platform/quenta/AgeVerification.h"
#include "scenes/shop/purchase/IPurchaseGameLibAgeEventHandler.h"
#include "scenes/shop/purchase/PurchaseGameLibAgeSequence.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Shop {

// What the birth-date popup does with the typed date: it reads it as a calendar date, has the player
// confirm it, and registers it with the payment service, which derives the age group from it; the client
// decides only whether the player is a minor by the server's date. It hears its own age sequence.
class AgeVerificationLogic : public UI::UITouchCheck::Context,
                             public Solvane::Purchase::IPurchaseGameLibAgeEventHandler,
                             public std::enable_shared_from_this<AgeVerificationLogic> {
public:
    using Action = std::function<void()>;
    using OnEndVerified = std::function<void(const QuentaGameLib::AgeVerification&)>;

    static constexpr std::int32_t AdultAge = 20;
    static constexpr const char* InvalidInputKey = "AgeCheck_0000";
    static constexpr const char* RegisteredKey = "AgeCheck_0001";

    // Earlier birth dates are refused.
    static Solvane::DateTime LowerLimitDate() { return Solvane::DateTime(1900, 1, 1); }

    // The fields padded with '0' (the year to 4 digits, month and day to 2) and read strictly as a
    // calendar date, as "yyyy-MM-dd"; none for a text that is no date, a date before LowerLimitDate or
    // one after today's date, none of which a player can have been born on.
    static std::optional<std::string> ReadBirthday(const std::string& year, const std::string& month,
                                                   const std::string& day, Solvane::DateTime today);
    // Whether a player born on the "yyyy-MM-dd" birthday is under AdultAge at now: a year of age is
    // reached at the first moment of the birthday, and one born on 29 February reaches it on 1 March of a
    // common year. A birthday that does not read is not taken for a minor's; the callers never register
    // one that does not read.
    static bool isMinor(const std::string& birthday, Solvane::DateTime now);
    // The same by the server's clock.
    static bool isMinor(const std::string& birthday);

    // Checks the typed fields; a date that does not pass shows the invalid-input notice and the popup
    // stays for another try. A date that passes is shown as typed for confirmation, and a confirmed one
    // is registered. onSucceeded closes the popup once the registration's notice has been closed.
    void BeginVerification(const std::string& year, const std::string& month, const std::string& day,
                           Action onSucceeded);
    // The player's age group, the run's kept one when there is one, to onEnd.
    void VerifyAge(OnEndVerified onEnd);

    void OnRegisterAgeFinished() override;
    void OnRegisterAgeFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;
    void OnVerifyAgeFinished(const QuentaGameLib::AgeVerification& response) override;
    void OnVerifyAgeFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) override;
    void OnProcessStart() override;
    void OnProcessFinished(std::function<void()> action) override;

    // A refused registration or verification: the busy sign goes and the payment error handler shows it,
    // with no follow-up and no retry.
    static void ShowPaymentFailure(const Solvane::GameLib::GameLibErrorModel& errorModel);

    Action onContinue;
    OnEndVerified onEndVerified;

private:
    // The confirmed birthday registered, with the minor test by the server's date.
    void registerAge(const std::string& birthday);
    // The popup stays for another try, its touch given back.
    void showFailure(const Solvane::GameLib::GameLibErrorModel& errorModel);
    // Made on first use, with this logic, by then owned, as its handler.
    Solvane::Purchase::PurchaseGameLibAgeSequence& sequence();

    std::unique_ptr<Solvane::Purchase::PurchaseGameLibAgeSequence> sequence_;
};

}  // namespace Brevant::Scenes::Shop
