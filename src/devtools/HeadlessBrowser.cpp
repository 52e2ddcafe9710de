#include "devtools/HeadlessBrowser.h"

#include <algorithm>

#include "engine/web/WebRequest.h"
#include "foundation/log/Debug.h"
#include "framework/base/OpenUrlReceiver.h"
#include "platform/browser/SystemBrowser.h"
#include "scenes/puzzle/replay/PlayDriver.h"
#include "scenes/social/twitter/TwitterAPI.h"

namespace Brevant::Support {
namespace {

constexpr double kSignInTimeoutSeconds = 30.0;

// The sign-in page's address up to its query: the page and the host it is on.
std::string signInPage() {
    const std::string address = Social::SNS::Twitter::API::AuthorizationURL();
    return address.substr(0, address.find('?') + 1);
}

// Only the app's own return address goes back in: the page must not open any other address in the app.
bool isAppReturn(const std::string& location) {
    const std::string callback = Social::SNS::Twitter::API::OAuthCallbackUrl();
    return !callback.empty() && location.starts_with(callback);
}

}  // namespace

// A run that waits out every load waits out the sign-in and the social network's answers too, so what
// the screens show after a link does not depend on how soon they came.
void HeadlessBrowser::Install() {
    auto browser = std::make_shared<HeadlessBrowser>();
    Platform::SystemBrowser::Install(browser);
    Scenes::Puzzle::PlayDriver::AlsoWaitFor([weak = std::weak_ptr<HeadlessBrowser>(browser)] {
        const std::shared_ptr<HeadlessBrowser> installed = weak.lock();
        return (installed && installed->IsSigningIn()) || Social::SNS::Twitter::API::IsAnyRequestRunning();
    });
}

bool HeadlessBrowser::IsSignInPage(const std::string& url) {
    return url.starts_with(signInPage());
}

void HeadlessBrowser::OpenURL(const std::string& url) {
    LocalSystemBrowser::OpenURL(url);
    if (IsSignInPage(url)) {
        signIn(url);
    }
}

// The page answers with a redirect into the app, as the player granting the sign-in would see.
void HeadlessBrowser::signIn(const std::string& url) {
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    request->SetFollowRedirects(false);
    request->SetTimeout(kSignInTimeoutSeconds);
    std::weak_ptr<Engine::WebRequest> weak = request;
    request->SetReceiveHandler({.onData = [](auto) { return true; },
                                .onComplete = [this, weak] {
                                    const std::shared_ptr<Engine::WebRequest> done = weak.lock();
                                    if (!done) {
                                        return;
                                    }
                                    std::erase(signIns, done);
                                    const auto location = done->ResponseHeaders().find("LOCATION");
                                    const bool intoTheApp = location != done->ResponseHeaders().end() &&
                                                            isAppReturn(location->second);
                                    auto* receiver = Core::PellamMC::CustomUrlScheme::OpenUrlReceiver::Instance();
                                    if (done->Error() || !intoTheApp || !receiver) {
                                        Debug::LogWarning("HeadlessBrowser: the sign-in page sent nothing back");
                                        return;
                                    }
                                    receiver->OnOpenUrl(location->second);
                                }});
    signIns.push_back(request);
    request->Send();
}

}  // namespace Brevant::Support
