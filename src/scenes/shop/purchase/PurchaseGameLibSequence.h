#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "network/account/GameLibErrorModel.h"

namespace Solvane::Purchase {

// The base of every flow over the payment service: it turns the service's failure codes into the error
// models the screens show. A sequence may be dropped while its calls are under way: answers that arrive
// after it has gone are dropped with it, and the layer never repeats a call on its own, so an order is
// submitted at most once for each time the game asks.
class PurchaseGameLibSequence {
public:
    using OnErrorModel = std::function<void(const GameLib::GameLibErrorModel& errorModel)>;

    PurchaseGameLibSequence() = default;
    PurchaseGameLibSequence(const PurchaseGameLibSequence&) = delete;
    PurchaseGameLibSequence& operator=(const PurchaseGameLibSequence&) = delete;
    virtual ~PurchaseGameLibSequence() = default;

protected:
    // action gets the error model of the service's description of code; the message is the service's
    // text for developers, which the player never sees.
    static void OnProcessFailure(std::int32_t code, const std::string& message, const OnErrorModel& action);

    // call, which runs only while this sequence lives.
    template <class Call>
    auto WhileAlive(Call call) const {
        return [life = std::weak_ptr<const bool>(life_), call = std::move(call)](auto&&... args) {
            if (life.lock()) {
                call(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace Solvane::Purchase
