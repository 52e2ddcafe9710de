#pragma once

#include <string>

namespace Platform {

// The device's mail app, opened on a new mail from a "mailto:" address whose subject and body travel
// percent-encoded in its query.
class IMailComposer {
public:
    virtual ~IMailComposer() = default;
    virtual void OpenMailto(const std::string& mailtoAddress) = 0;
};

}  // namespace Platform
