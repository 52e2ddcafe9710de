#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/mail/IMailComposer.h"

namespace Platform {

// The local stand-in of the mail app: it sends nothing and keeps each mail it was handed, its
// recipient, subject and body decoded as a mail app reads them, for tests to read back.
class LocalMailComposer : public IMailComposer {
public:
    struct Mail {
        std::string address;  // the whole "mailto:" address as it came
        std::string to;
        std::string subject;
        std::string body;
    };

    void OpenMailto(const std::string& mailtoAddress) override;

    // The mail of a "mailto:" address; none for any other address or a broken percent escape.
    static std::optional<Mail> Decode(const std::string& mailtoAddress);
    // Mails that did not decode are kept too, with only their address.
    const std::vector<Mail>& Opened() const { return opened_; }

private:
    std::vector<Mail> opened_;
};

}  // namespace Platform
