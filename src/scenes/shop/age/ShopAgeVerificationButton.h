#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "scenes/shop/purchase/PurchaseGameLibAgeSequence.h"

namespace Brevant::Scenes::Shop {

// The shop's age-check button: each click asks the player's age group (the run's kept answer when there
// is one) and opens the birth-date popup for a player with none registered, else the display of the
// group. It never registers a date itself: that is the popup's.
class ShopAgeVerificationButton : public Engine::Component {
public:
    // What the button does with the answers; handed to the sequence, which holds it weakly.
    class Handler;

    Solvane::Purchase::PurchaseGameLibAgeSequence& Sequence() { return *sequence; }

protected:
    // Listens to the button on the same object, which the template adds first.
    void OnCreate() override;

private:
    std::shared_ptr<Handler> handler;
    std::unique_ptr<Solvane::Purchase::PurchaseGameLibAgeSequence> sequence;
};

}  // namespace Brevant::Scenes::Shop
