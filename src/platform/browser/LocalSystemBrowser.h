#pragma once

#include <string>
#include <vector>

#include "platform/browser/ISystemBrowser.h"

namespace Platform {

// The local stand-in of the system browser: it opens nothing and keeps every address it was given, in
// order, for tests to read back.
class LocalSystemBrowser : public ISystemBrowser {
public:
    void OpenURL(const std::string& url) override { opened_.push_back(url); }

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace Platform
