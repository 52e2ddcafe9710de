#pragma once

#include <string>

namespace Platform {

// The device's own browser, outside the app.
class ISystemBrowser {
public:
    virtual ~ISystemBrowser() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace Platform
