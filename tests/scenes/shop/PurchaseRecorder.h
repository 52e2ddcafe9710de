/*
 * Gathers the callbacks of six purchase handler interfaces into one ordered list of names, with a
 * slot beside it for the data of the latest answer of each kind. A test hands the recorder to a
 * flow, lets it run, then compares the list and reads the slots. Callbacks that keep data fill
 * their slot before adding their name, and failures share one helper and one error slot. Nothing
 * here clears the list or the slots, so when one recorder serves several flows a slot may still
 * hold an earlier flow's answer, and the list tells which callbacks came.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/quenta/Order.h"
#include "scenes/shop/purchase/IPurchaseGameLibAgeEventHandler.h"
#include "scenes/shop/purchase/IPurchaseGameLibAlertEventHandler.h"
#include "scenes/shop/purchase/IPurchaseGameLibOrderEventHandler.h"
#include "scenes/shop/purchase/IPurchaseGameLibShopCoinLogEventHandler.h"
#include "scenes/shop/purchase/IPurchaseGameLibShopProductEventHandler.h"
#include "scenes/shop/purchase/IPurchaseGameLibUnfinishedOrderEventHandler.h"

namespace PurchaseTests {

using Solvane::GameLib::GameLibErrorModel;

// A screen of every purchase flow at once: it writes down each report it hears ("start", "finish", then
// the outcome's name), runs the finished action at once, and keeps the last answers.
class PurchaseRecorder : public Solvane::Purchase::IPurchaseGameLibAgeEventHandler,
                         public Solvane::Purchase::IPurchaseGameLibAlertEventHandler,
                         public Solvane::Purchase::IPurchaseGameLibOrderEventHandler,
                         public Solvane::Purchase::IPurchaseGameLibShopCoinLogEventHandler,
                         public Solvane::Purchase::IPurchaseGameLibShopProductEventHandler,
                         public Solvane::Purchase::IPurchaseGameLibUnfinishedOrderEventHandler {
public:
    // Names in order of arrival. A flow that starts, finishes and reports a balance from its
    // finished action leaves "start", "finish", "OnQueryBalance".
    std::vector<std::string> events;
    // The latest failure of any operation; the name added with it tells which one. A later success
    // does not empty it.
    std::optional<GameLibErrorModel> error;
    // Written by three callbacks: the finished age check, the minor's charge limit and the opened
    // order.
    std::optional<QuentaGameLib::AgeVerification> age;
    // Written by the alert limit, the opened order and the found unfinished order, so read it
    // together with the list to know its source.
    std::optional<QuentaGameLib::Order> order;
    std::optional<QuentaGameLib::Balance> balance;
    std::optional<QuentaGameLib::TransactionHistory> history;
    std::optional<QuentaGameLib::ProductList> products;
    // Filled only by the product callback that carries tickets. Unset means that callback never
    // came, while an empty vector means it came with no tickets.
    std::optional<std::vector<QuentaGameLib::Ticket>> tickets;
    std::optional<QuentaGameLib::PurchaseAlertSetting> setting;
    // Empty until an order fails for an unregistered age. Calling it before then throws
    // std::bad_function_call.
    std::function<void()> retry;

    void OnProcessStart() override { events.push_back("start"); }
    void OnProcessFinished(std::function<void()> action) override {
        // Added before the action runs, because the action may itself report an outcome, and that
        // name has to land after "finish".
        events.push_back("finish");
        // Runs inside this call, so whatever the action reports is already recorded when the flow
        // gets control back. The action must not be empty.
        action();
    }

    void OnRegisterAgeFinished() override { events.push_back("OnRegisterAgeFinished"); }
    void OnRegisterAgeFailure(const GameLibErrorModel& model) override {
        failed("OnRegisterAgeFailure", model);
    }
    void OnVerifyAgeFinished(const QuentaGameLib::AgeVerification& response) override {
        age = response;
        events.push_back("OnVerifyAgeFinished");
    }
    void OnVerifyAgeFailure(const GameLibErrorModel& model) override { failed("OnVerifyAgeFailure", model); }

    void OnQueryPurchaseAlertSetting(const QuentaGameLib::PurchaseAlertSetting& answer) override {
        setting = answer;
        events.push_back("OnQueryPurchaseAlertSetting");
    }
    void OnQueryPurchaseAlertSettingFailure(const GameLibErrorModel& model) override {
        failed("OnQueryPurchaseAlertSettingFailure", model);
    }
    void OnUpdatePurchaseAlertSetting() override { events.push_back("OnUpdatePurchaseAlertSetting"); }
    void OnUpdatePurchaseAlertSettingFailure(const GameLibErrorModel& model) override {
        failed("OnUpdatePurchaseAlertSettingFailure", model);
    }

    void OnQueryBalance(const QuentaGameLib::Balance& answer) override {
        balance = answer;
        events.push_back("OnQueryBalance");
    }
    void OnQueryBalanceFailure(const GameLibErrorModel& model) override {
        failed("OnQueryBalanceFailure", model);
    }

    void OnGetCoinLogFinished(const QuentaGameLib::TransactionHistory& answer) override {
        history = answer;
        events.push_back("OnGetCoinLogFinished");
    }
    void OnGetCoinLogFailure(const GameLibErrorModel& model) override {
        failed("OnGetCoinLogFailure", model);
    }

    void OnOrderFailureByUnregisteredAge(std::function<void()> again) override {
        // Kept, not run: the test decides when to try the order again, for example after
        // registering an age.
        retry = std::move(again);
        events.push_back("OnOrderFailureByUnregisteredAge");
    }
    // Keeps the order but drops the alert, so a test can check that the limit was reported, not
    // its details.
    void OnPurchaseAlertLimitation(const QuentaGameLib::Order& opened,
                                   const QuentaGameLib::PurchaseAlert&) override {
        order = opened;
        events.push_back("OnPurchaseAlertLimitation");
    }
    void OnPurchaseMinorChargeLimitation(const QuentaGameLib::AgeVerification& verification) override {
        age = verification;
        events.push_back("OnPurchaseMinorChargeLimitation");
    }
    // The product is dropped; only the order and the age verification can be checked afterwards.
    void OnOrderPurchase(const QuentaGameLib::Order& opened, const QuentaGameLib::Product&,
                         const QuentaGameLib::AgeVerification& verification) override {
        order = opened;
        age = verification;
        events.push_back("OnOrderPurchase");
    }
    void OnOrderPurchaseSuccess() override { events.push_back("OnOrderPurchaseSuccess"); }
    void OnOrderProprietyFailure(const GameLibErrorModel& model) override {
        failed("OnOrderProprietyFailure", model);
    }
    void OnOrderPurchaseFailure(const GameLibErrorModel& model) override {
        failed("OnOrderPurchaseFailure", model);
    }

    void OnProductsPopulated(const QuentaGameLib::ProductList& list,
                             const std::vector<QuentaGameLib::Ticket>& ticketStatusList) override {
        products = list;
        tickets = ticketStatusList;
        // The suffix tells this overload from the one without tickets, which would otherwise leave
        // the same name in the list.
        events.push_back("OnProductsPopulated(tickets)");
    }
    void OnProductsPopulated(const QuentaGameLib::ProductList& list) override {
        // Leaves the tickets slot as it was, so tickets from an earlier answer stay beside the new
        // products.
        products = list;
        events.push_back("OnProductsPopulated");
    }
    void OnQueryProductListFailure(const GameLibErrorModel& model) override {
        failed("OnQueryProductListFailure", model);
    }

    void OnQueryUnfinishedOrder(const QuentaGameLib::Order& found) override {
        order = found;
        events.push_back("OnQueryUnfinishedOrder");
    }
    // Adds only the name. The order slot is not emptied, so an unset order is no proof of this
    // outcome, nor a set one of the opposite.
    void OnQueryUnfinishedOrderNothing() override { events.push_back("OnQueryUnfinishedOrderNothing"); }
    void OnQueryUnfinishedOrderFailure(const GameLibErrorModel& model) override {
        failed("OnQueryUnfinishedOrderFailure", model);
    }
    void OnRestoreOrderFinished() override { events.push_back("OnRestoreOrderFinished"); }
    void OnRestoreOrderFailure(const GameLibErrorModel& model) override {
        failed("OnRestoreOrderFailure", model);
    }

private:
    // The common path of the failure callbacks: the model replaces the previous error, and the
    // callback's own name goes into the list as a copy.
    void failed(const char* operation, const GameLibErrorModel& model) {
        error = model;
        events.push_back(operation);
    }
};

}  // namespace PurchaseTests
