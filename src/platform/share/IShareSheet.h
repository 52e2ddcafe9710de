#pragma once

#include <optional>
#include <string>

namespace Platform {

// What the device's share sheet is handed; each part may be absent.
struct ShareContent {
    std::optional<std::string> text;
    std::optional<std::string> address;
    std::optional<std::string> picturePath;
};

// The device's own share sheet. It gives no answer: the player may post, pick another app or cancel,
// and the game is never told which.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const ShareContent& content) = 0;
};

}  // namespace Platform
