/*
 * Checks a typed birth date, has it confirmed and registers it together with a minor flag; it can
 * also query the stored verification. `BeginVerification` leads through the confirmation dialog to
 * `registerAge`, and the sequence answers through the `On...` handlers. The continue action is
 * handed over only after a successful registration, so invalid input, a cancel or an error leaves
 * the caller waiting and the player free to try again.
 */
#include "scenes/shop/age/AgeVerificationLogic.h"

#include <cstdio>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/log/Debug.h"
#include "foundation/text/LocalizeUtil.h"
#include "foundation/time/ServerTime.h"
#include "network/account/IGameLibErrorHandler.h"
#include "scenes/shop/age/UIDialogConfirmAgeVerification.h"
#include "scenes/shop/purchase/GameLibDateTimeConverter.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/widgets/LoadingSign.h"

namespace Brevant::Scenes::Shop {
namespace {

using Extensions::ActionExtension;
using Solvane::DateTime;
using Solvane::Purchase::GameLibDateTimeConverter;

// Fills up with leading zeros, so "4" at width 2 becomes "04" and an empty field becomes "00". The
// size test also keeps the subtraction from wrapping below zero for longer fields.
std::string padded(const std::string& field, std::size_t width) {
    return field.size() >= width ? field : std::string(width - field.size(), '0') + field;
}

// The "yyyy-MM-dd" birthday at 00:00, when it reads strictly as a calendar date.
std::optional<DateTime> birthdayDate(const std::string& birthday) {
    const std::optional<std::string> ymd = GameLibDateTimeConverter::TryConvertDateTimeYmd(birthday);
    int year = 0;
    int month = 0;
    int day = 0;
    if (!ymd || std::sscanf(ymd->c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || year < 1) {
        return std::nullopt;
    }
    return DateTime(year, month, day);
}

}  // namespace

std::optional<std::string> AgeVerificationLogic::ReadBirthday(const std::string& year, const std::string& month,
                                                              const std::string& day, DateTime today) {
    // Example: "1999", "4", "7" gives "1999/04/07", which the converter turns into the dashed form
    // "1999-04-07" that `birthdayDate` scans.
    const std::string typed = padded(year, 4) + "/" + padded(month, 2) + "/" + padded(day, 2);
    const std::optional<std::string> birthday = GameLibDateTimeConverter::TryConvertDateTimeYmd(typed);
    const std::optional<DateTime> date = birthday ? birthdayDate(*birthday) : std::nullopt;
    // Both limits are inclusive. `today.Date()` drops the time of day, which suits birthdays read
    // at 00:00.
    if (!date || *date < LowerLimitDate() || *date > today.Date()) {
        return std::nullopt;
    }
    return birthday;
}

bool AgeVerificationLogic::isMinor(const std::string& birthday, DateTime now) {
    const std::optional<DateTime> born = birthdayDate(birthday);
    if (!born) {
        Debug::Assert(false, birthday + " cannot convert to DateTime");
        return false;
    }
    int age = now.Year() - born->Year();
    // Moving back by calendar years keeps 29 February on 28 February of a common year.
    if (now.AddYears(-age) < *born) {
        --age;
    }
    // Someone exactly `AdultAge` years old is no longer a minor.
    return age < AdultAge;
}

bool AgeVerificationLogic::isMinor(const std::string& birthday) {
    // Uses the server's time, so the device clock does not decide the result.
    return isMinor(birthday, Solvane::Http::Util::ServerTime::Now());
}

void AgeVerificationLogic::BeginVerification(const std::string& year, const std::string& month,
                                             const std::string& day, Action onSucceeded) {
    // Each attempt replaces the stored action, so the latest press of Yes is the one that
    // continues.
    onContinue = std::move(onSucceeded);
    const std::optional<std::string> birthday =
        ReadBirthday(year, month, day, Solvane::Http::Util::ServerTime::Now());
    if (!birthday) {
        UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(InvalidInputKey), nullptr);
        return;
    }
    UI::Dialog::UIDialogConfirmAgeVerification* confirmation =
        UI::Dialog::UIDialogConfirmAgeVerification::Open(year, month, day);
    if (!confirmation) {
        return;
    }
    // The dialog may outlive the logic, hence the weak pointer; the checked birthday is copied
    // into the callback, since the local value ends with this call.
    confirmation->OnOk = [weak = weak_from_this(), birthday = *birthday] {
        if (std::shared_ptr<AgeVerificationLogic> self = weak.lock()) {
            self->registerAge(birthday);
        }
    };
    confirmation->OnCancel = nullptr;
}

// Only a successful answer reaches `onEnd`; a failure shows the error instead. A second call
// before the answer replaces the first callback.
void AgeVerificationLogic::VerifyAge(OnEndVerified onEnd) {
    onEndVerified = std::move(onEnd);
    sequence().VerifyAge();
}

void AgeVerificationLogic::registerAge(const std::string& birthday) {
    sequence().RegisterAge(isMinor(birthday), birthday);
}

void AgeVerificationLogic::OnRegisterAgeFinished() {
    // The continue action goes to the notice instead of running here, so the popup stays up while
    // the player reads it.
    UI::UIDialogOk::Open(Localizer::LocalizeUtil::GetString(RegisteredKey), onContinue);
}

void AgeVerificationLogic::OnRegisterAgeFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    showFailure(errorModel);
}

void AgeVerificationLogic::OnVerifyAgeFinished(const QuentaGameLib::AgeVerification& response) {
    ActionExtension::SafeCall(onEndVerified, response);
}

void AgeVerificationLogic::OnVerifyAgeFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    showFailure(errorModel);
}

void AgeVerificationLogic::OnProcessStart() {
    SetTouchEnable(false);
    UI::LoadingSign::SetEnable(true);
}

void AgeVerificationLogic::OnProcessFinished(std::function<void()> action) {
    // The sign and the touch lock are released before the action runs, so a step it starts can set
    // them again.
    UI::LoadingSign::SetEnable(false);
    SetTouchEnable(true);
    ActionExtension::SafeCall(action);
}

void AgeVerificationLogic::showFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    SetTouchEnable(true);
    ShowPaymentFailure(errorModel);
}

void AgeVerificationLogic::ShowPaymentFailure(const Solvane::GameLib::GameLibErrorModel& errorModel) {
    UI::LoadingSign::SetEnable(false);
    if (auto handler = Solvane::Common::DefaultContainer::Resolve<GameLib::IGameLibErrorHandler>()) {
        // Neither an end nor a retry action is passed, so nothing continues from here after the
        // error.
        handler->OnFailure(errorModel, nullptr, nullptr);
    }
}

// Created on first use, because `shared_from_this` works only once a `shared_ptr` owns the logic,
// which is not yet so in its constructor. Querying and registering share the one sequence.
Solvane::Purchase::PurchaseGameLibAgeSequence& AgeVerificationLogic::sequence() {
    if (!sequence_) {
        sequence_ = std::make_unique<Solvane::Purchase::PurchaseGameLibAgeSequence>(shared_from_this());
    }
    return *sequence_;
}

}  // namespace Brevant::Scenes::Shop
