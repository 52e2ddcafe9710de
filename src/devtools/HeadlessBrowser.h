#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/browser/LocalSystemBrowser.h"

namespace Engine {
class WebRequest;
}

namespace Brevant::Support {

// The system browser of a headless run. It keeps every address, as the local stand-in does, and plays the
// player's part on the social network's sign-in page: an address of that page is fetched, and the
// address back into the app that the page redirects to is handed to the app as the platform hands it
// an address it was opened with. Any other address (the web, a store) stays unopened.
class HeadlessBrowser : public Platform::LocalSystemBrowser {
public:
    // Installs a headless browser as the run's system browser.
    static void Install();

    void OpenURL(const std::string& url) override;

    // Whether a sign-in page is being read.
    bool IsSigningIn() const { return !signIns.empty(); }
    // Whether the address is the sign-in page of the social network the run speaks to.
    static bool IsSignInPage(const std::string& url);

private:
    void signIn(const std::string& url);

    std::vector<std::shared_ptr<Engine::WebRequest>> signIns;
};

}  // namespace Brevant::Support
