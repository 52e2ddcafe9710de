#pragma once

#include <string>

namespace Solvane::SNS {

// Opens the share pages of a messaging service and two social networks in the system browser, with the
// texts escaped for a URL query. The hosts are settings of the build ("sns.line_host",
// "sns.twitter_host", "sns.facebook_host"); the language and app id come from the bound ISNSConfig.
class SolvaneSNS {
public:
    static std::string LINE_ADDRESS();
    static std::string TWITTER_ADDRESS();
    static std::string FACEBOOK_URL();

    static void SendLineMessage(const std::string& msg);
    static void SendTwitterMessage(const std::string& msg);
    static void ShareToFacebook(const std::string& linkParameter, const std::string& quote,
                                const std::string& redirectParameter);
};

}  // namespace Solvane::SNS
