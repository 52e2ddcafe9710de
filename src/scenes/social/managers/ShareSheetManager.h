#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Brevant::Scenes::Social {

// The kind of target a share reports.
enum class ShareTarget { Twitter = 0, Facebook = 1, Other = 2 };

// Hands texts, addresses and pictures to the device's share sheet. The sheet never tells what the player
// did with them, so every share reports (Twitter, success) as soon as the sheet has them: a cancelled share
// cannot be told apart from a posted one.
class ShareSheetManager {
public:
    using OnPost = std::function<void(ShareTarget target, bool success)>;

    void Post(const std::string& text, const OnPost& onPost);
    void Post(const std::string& text, const std::optional<std::string>& address, const OnPost& onPost);
    // An absent or empty address and an absent picture are handed on as they are.
    void Post(const std::string& text, const std::optional<std::string>& address,
              const std::optional<std::string>& picturePath, const OnPost& onPost);

    void StartUp() {}
    void Delete() {}
};

}  // namespace Brevant::Scenes::Social
