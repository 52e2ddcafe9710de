#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/quenta/Balance.h"
#include "platform/quenta/Payment.h"
#include "scenes/shop/purchase/PurchaseGameLibBalanceManager.h"
#include "scenes/shop/purchase/PurchaseGameLibSequence.h"

namespace Solvane::Purchase {

// A sequence that reports to one handler, which it holds weakly: the screen behind the handler usually
// holds the sequence, and reports for a handler that has gone are dropped.
template <class EventHandler>
class PurchaseGameLibHandlerSequence : public PurchaseGameLibSequence {
protected:
    using Handler = EventHandler;

    // A handler is required (std::invalid_argument).
    explicit PurchaseGameLibHandlerSequence(const std::shared_ptr<Handler>& handler) : eventHandler(handler) {
        if (!handler) {
            throw std::invalid_argument("a purchase sequence needs a handler for its outcomes");
        }
    }

    // call, which runs only while this sequence and its handler live: a chain stops once nobody hears it.
    template <class Call>
    auto WhileAlive(Call call) const {
        return PurchaseGameLibSequence::WhileAlive(
            [weak = eventHandler, call = std::move(call)](auto&&... args) {
                if (!weak.expired()) {
                    call(std::forward<decltype(args)>(args)...);
                }
            });
    }

    void start() const {
        if (std::shared_ptr<Handler> handler = eventHandler.lock()) {
            handler->OnProcessStart();
        }
    }
    // The handler's hand-over of a success, whose action runs outcome on the handler.
    void finish(std::function<void(Handler&)> outcome) const {
        std::shared_ptr<Handler> handler = eventHandler.lock();
        if (!handler) {
            return;
        }
        handler->OnProcessFinished([weak = eventHandler, outcome = std::move(outcome)] {
            if (std::shared_ptr<Handler> target = weak.lock()) {
                outcome(*target);
            }
        });
    }
    // The service's failure callback of a step, which hands the error model to the step's failure
    // operation of the handler.
    template <class Interface>
    QuentaGameLib::Payment::OnFailure failWith(
        void (Interface::*operation)(const GameLib::GameLibErrorModel&)) const {
        return WhileAlive([weak = eventHandler, operation](std::int32_t code, const std::string& message) {
            OnProcessFailure(code, message, [weak, operation](const GameLib::GameLibErrorModel& model) {
                if (std::shared_ptr<Handler> target = weak.lock()) {
                    (static_cast<Interface&>(*target).*operation)(model);
                }
            });
        });
    }

    // The balance of a screen with a balance handler, always the service's: the kept one is forgotten
    // first.
    void queryFreshBalance() const {
        start();
        PurchaseGameLibBalanceManager::ClearCache();
        PurchaseGameLibBalanceManager::QueryBalance(
            WhileAlive([this](const QuentaGameLib::Balance& balance) {
                finish([balance](Handler& handler) { handler.OnQueryBalance(balance); });
            }),
            failWith(&Handler::OnQueryBalanceFailure));
    }

    std::weak_ptr<Handler> eventHandler;
};

}  // namespace Solvane::Purchase
