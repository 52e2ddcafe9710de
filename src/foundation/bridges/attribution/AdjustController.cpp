/*
 * Sends the game's named events to the attribution service. Each event fetches its token through
 * tokens(), which on its first use in a session reads the settings and starts the service, so an
 * event cannot go out before the start. The tokens and the follow-history source live in the
 * engine session rather than in statics, so a new session sets up afresh. Follow events also pass
 * through the history, which filters out accounts already counted.
 */
#include "foundation/bridges/attribution/AdjustController.h"

#include <utility>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "foundation/bridges/attribution/SolvaneAdjust.h"
#include "platform/attribution/AttributionService.h"
#include "player/FollowByTwitterHistoryContainer.h"

namespace Brevant::Adjust {

struct AdjustController::Tokens {
    std::string completeTutorial;
    std::string revenue;
    std::string followByTwitter;
    std::string shareGame;
    std::string savePhoto;
    std::string sharePhoto;
    std::string shareBoost;
};

// The optional doubles as the set-up flag: it is empty until the service has been started.
struct AdjustController::SetUpState {
    std::optional<Tokens> tokens;
};

namespace {

struct FollowHistorySlot {
    AdjustController::FollowHistorySource source;
};

// Returns a reference into the session's slot, so the setter's assignment is what later follow
// events read.
AdjustController::FollowHistorySource& followHistory() {
    return Engine::Session::Current().Get<FollowHistorySlot>().source;
}

}  // namespace

void AdjustController::SetFollowHistory(FollowHistorySource source) {
    followHistory() = std::move(source);
}

// The static set-up: the tokens, then the service's start, once per session.
const AdjustController::Tokens& AdjustController::tokens() {
    SetUpState& state = Engine::Session::Current().Get<SetUpState>();
    if (!state.tokens) {
        // Filled by position: the settings must stay in the order of the fields in Tokens. All are
        // strings, so a swapped pair would compile and send events under the wrong token.
        Tokens read{
            Engine::Settings::Get("attribution.token_complete_tutorial"),
            Engine::Settings::Get("attribution.token_revenue"),
            Engine::Settings::Get("attribution.token_follow_by_twitter"),
            Engine::Settings::Get("attribution.token_share_game"),
            Engine::Settings::Get("attribution.token_save_photo"),
            Engine::Settings::Get("attribution.token_share_photo"),
            Engine::Settings::Get("attribution.token_share_boost"),
        };
        Solvane::Adjust::SolvaneAdjust::Create();
        // Stored only after Create has returned, so a throw on the way leaves the state empty and
        // the next call tries again. For the same reason nothing inside Create may ask for a
        // token: it would enter the set-up a second time.
        state.tokens = std::move(read);
    }
    return *state.tokens;
}

const std::string& AdjustController::TokenCompleteTutorial() {
    return tokens().completeTutorial;
}
const std::string& AdjustController::TokenRevenue() {
    return tokens().revenue;
}
const std::string& AdjustController::TokenFollowByTwitter() {
    return tokens().followByTwitter;
}
const std::string& AdjustController::TokenShareGame() {
    return tokens().shareGame;
}
const std::string& AdjustController::TokenSavePhoto() {
    return tokens().savePhoto;
}
const std::string& AdjustController::TokenSharePhoto() {
    return tokens().sharePhoto;
}
const std::string& AdjustController::TokenShareBoost() {
    return tokens().shareBoost;
}

void AdjustController::track(const std::string& token) {
    // The nullopt marks an event without revenue.
    Platform::AttributionService::Get().TrackEvent({token, std::nullopt});
}

void AdjustController::Init() {
    tokens();
}

void AdjustController::OnCompleteTutorial() {
    track(TokenCompleteTutorial());
}

void AdjustController::OnRevenue(const QuentaGameLib::Product& product) {
    // The token is fetched while the argument is built, before TrackEvent runs, so a purchase as
    // the first event still starts the service first.
    Platform::AttributionService::Get().TrackEvent(
        {TokenRevenue(), Platform::AttributionRevenue{product.getPrice(), product.getCurrencyCode()}});
}

void AdjustController::OnFollowByTwitter(std::uint64_t userId) {
    OnFollowByTwitter(std::vector<std::uint64_t>{userId});
}

// With account 7 in the history, the list {7, 9} sends one event, for 9, and registers only 9. A
// missing list is ignored.
void AdjustController::OnFollowByTwitter(const std::optional<std::vector<std::uint64_t>>& userIds) {
    if (!userIds) {
        return;
    }
    const auto history = followHistory() ? followHistory()() : nullptr;
    // Without a history a repeated follow could not be told from a new one, so nothing is sent.
    // The shared pointer keeps the container alive through the loop.
    if (!history) {
        return;
    }
    std::vector<std::uint64_t> followed;
    for (std::uint64_t id : *userIds) {
        if (!history->Contains(id)) {
            followed.push_back(id);
            track(TokenFollowByTwitter());
        }
    }
    // Registers the new accounts in one call after the loop; the list may be empty when all were
    // known.
    history->Register(followed, nullptr);
}

void AdjustController::OnPostedGame() {
    track(TokenShareGame());
}

void AdjustController::OnSavePhoto() {
    track(TokenSavePhoto());
}

void AdjustController::OnPostedPhoto() {
    track(TokenSharePhoto());
}

void AdjustController::OnPostedBoost() {
    track(TokenShareBoost());
}

}  // namespace Brevant::Adjust
