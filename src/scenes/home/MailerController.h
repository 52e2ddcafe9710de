#pragma once

#include <cstdint>
#include <string>

#include "player/UserDataCacher.h"

namespace Brevant::UI::Menu {

// The support mail: a subject and a body with the cached player's data, handed to the device's mail app
// as a "mailto:" address to the support address (the setting "support.mail_address").
class MailerController {
public:
    enum class MailType : std::int32_t { Normal = 0, Repayment = 1 };
    static constexpr const char* SupportAddressSetting = "support.mail_address";

    static void OpenMailer();
    // The same mail for a question about a refund: its notes are the refund ones.
    static void OpenMailerRepayment();

    // Both percent-encoded as URI data.
    static std::string createSubject(const App::ClientData::UserDataCacher::UserCache& cache, MailType type);
    static std::string createBody(const App::ClientData::UserDataCacher::UserCache& cache, MailType type);
    // The notes of a normal question while the service runs and after it has ended; they name the
    // domain of supportAddress, from which players who filter their mail must accept the answer.
    static std::string MessageAppStatusActive(const std::string& supportAddress);
    static std::string MessageAppStatusEnd(const std::string& supportAddress);

private:
    static void open(MailType type);
};

}  // namespace Brevant::UI::Menu
