#pragma once

#include <functional>

namespace Solvane::Purchase {

// What every screen that talks to the payment service hears from its purchase sequence: the start of a
// piece of work, once however many service calls it takes, and its success. A failure goes to the
// failure operation of the derived interface instead, which ends the busy state itself.
class IPurchaseGameLibEventHandler {
public:
    virtual ~IPurchaseGameLibEventHandler() = default;

    // A service call begins: the screen shows its busy sign.
    virtual void OnProcessStart() = 0;
    // The answer arrived: the screen may end its busy state and must run `action`, which hands the
    // answer to the outcome operation.
    virtual void OnProcessFinished(std::function<void()> action) = 0;
};

}  // namespace Solvane::Purchase
