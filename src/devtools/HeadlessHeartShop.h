#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Brevant::UI {
class UIButton;
}

namespace Brevant::Support {

// A tour's visit of the heart shop, once a run, from the pre-game the last play came back to, so that the
// hearts it buys show on no screen the tour takes before. The jewels the player bought before are put on
// its payment account (Jewels, free and paid) and read as the game reads them after a purchase; then the
// header's heart button opens the shop, the campaign's offer is exchanged and confirmed, its message and the
// shop are closed. As the game server would, the payment account is charged the price, free jewels first,
// once the exchange is asked for. Every popup is held for the tour before its tap.
class HeadlessHeartShop {
public:
    // Frames one stage may wait for its popup before the visit gives up, with an error.
    static constexpr std::int64_t StageFrames = 900;
    static constexpr std::int32_t FreeJewels = 30;
    static constexpr std::int32_t PaidJewels = 100;
    // The sample's campaign offer: 12 hearts and 3 more for 40 jewels.
    static constexpr std::int32_t OfferTag = 3;

    // Whether the visit tapped or holds the player's taps this frame; false once it is done.
    bool Step(const std::function<bool(const std::string&)>& holds);
    bool Done() const { return stage == Stage::Done; }

private:
    enum class Stage { Fund, Funding, OpenShop, Exchange, Confirm, CloseMessage, CloseShop, Leave, Done };

    bool fund();
    bool exchange(const std::function<bool(const std::string&)>& holds);
    bool confirm(const std::function<bool(const std::string&)>& holds);
    bool tap(const UI::UIButton& button, const char* what, Stage next);
    bool wait();

    Stage stage = Stage::Fund;
    std::int64_t waited = 0;
};

}  // namespace Brevant::Support
