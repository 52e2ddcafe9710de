/*
 * Builds share links from the build's host settings and the caller's texts, then opens them in the
 * system browser. The address methods give the fixed part of each link, and the send methods
 * append the query. Nothing comes back from the browser, so callers do not learn whether the
 * player shared.
 */
#include "foundation/bridges/social/SolvaneSNS.h"

#include "engine/core/Settings.h"
#include "foundation/config/ISNSConfig.h"
#include "foundation/locator/DefaultContainer.h"
#include "foundation/text/UrlString.h"
#include "platform/browser/SystemBrowser.h"

namespace Solvane::SNS {
namespace {

// Used for each caller's text: a raw & or # in a message would otherwise end its parameter early
// and cut the text short.
std::string escaped(const std::string& text) {
    return Http::Util::EncodingUtility::UrlString::EscapeDataString(text);
}

}  // namespace

std::string SolvaneSNS::LINE_ADDRESS() {
    return "http://" + Engine::Settings::Get("sns.line_host") + "/R/msg/text/";
}

std::string SolvaneSNS::TWITTER_ADDRESS() {
    return "http://" + Engine::Settings::Get("sns.twitter_host") + "/intent/tweet";
}

std::string SolvaneSNS::FACEBOOK_URL() {
    return "https://" + Engine::Settings::Get("sns.facebook_host") + "/dialog/share";
}

// The message is the whole query, without a parameter name, and no ISNSConfig is needed, unlike in
// the other two.
void SolvaneSNS::SendLineMessage(const std::string& msg) {
    Platform::SystemBrowser::Get().OpenURL(LINE_ADDRESS() + "?" + escaped(msg));
}

void SolvaneSNS::SendTwitterMessage(const std::string& msg) {
    const auto config = Common::DefaultContainer::Resolve<ISNSConfig>();
    Platform::SystemBrowser::Get().OpenURL(TWITTER_ADDRESS() + "?text=" + escaped(msg) +
                                           "&lang=" + escaped(config->GetTwitterLanguage()));
}

void SolvaneSNS::ShareToFacebook(const std::string& linkParameter, const std::string& quote,
                                 const std::string& redirectParameter) {
    // Resolved before the browser opens, so a missing config throws and no page is shown.
    const auto config = Common::DefaultContainer::Resolve<ISNSConfig>();
    Platform::SystemBrowser::Get().OpenURL(FACEBOOK_URL() + "?app_id=" + config->GetFacebookAppId() +
                                           "&display=popup&href=" + escaped(linkParameter) + "&quote=" +
                                           escaped(quote) + "&redirect_uri=" + escaped(redirectParameter));
}

}  // namespace Solvane::SNS
