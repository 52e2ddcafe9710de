#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/quenta/Product.h"

namespace Brevant::App::ClientData {
class FollowByTwitterHistoryContainer;
}

namespace Brevant::Adjust {

// The game's named attribution events. The service starts on the first use of any of them; the event
// tokens are settings of the build ("attribution.token_complete_tutorial" and the like).
class AdjustController {
public:
    static const std::string& TokenCompleteTutorial();
    static const std::string& TokenRevenue();
    static const std::string& TokenFollowByTwitter();
    static const std::string& TokenShareGame();
    static const std::string& TokenSavePhoto();
    static const std::string& TokenSharePhoto();
    static const std::string& TokenShareBoost();

    // Only starts the service.
    static void Init();
    static void OnCompleteTutorial();
    // The product's price in its currency.
    static void OnRevenue(const QuentaGameLib::Product& product);
    // One event per account not followed from this device before; the accounts are then remembered.
    using FollowHistorySource =
        std::function<std::shared_ptr<App::ClientData::FollowByTwitterHistoryContainer>()>;

    // Where the game keeps the accounts this device has already followed; without it a follow counts
    // nothing.
    static void SetFollowHistory(FollowHistorySource source);
    static void OnFollowByTwitter(std::uint64_t userId);
    static void OnFollowByTwitter(const std::optional<std::vector<std::uint64_t>>& userIds);
    static void OnPostedGame();
    static void OnSavePhoto();
    static void OnPostedPhoto();
    static void OnPostedBoost();

private:
    struct Tokens;
    struct SetUpState;
    static const Tokens& tokens();
    static void track(const std::string& token);
};

}  // namespace Brevant::Adjust
