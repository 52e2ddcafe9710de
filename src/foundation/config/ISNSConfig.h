/*
 * Lets share pages take their language and app id from a replaceable configuration.
 */
#pragma once

#include <string>

namespace Solvane::SNS {

class ISNSConfig {
public:
    virtual ~ISNSConfig() = default;

    virtual std::string GetTwitterLanguage() = 0;
    virtual std::string GetFacebookAppId() = 0;
};

}  // namespace Solvane::SNS
