#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/loop/Loop.h"
#include "platform/quenta/LocalAccountServer.h"
#include "platform/quenta/LocalPaymentPlugin.h"
#include "platform/quenta/Payment.h"
#include "support/EngineFixture.h"

namespace NetworkTests {

// An account on another device that shares the account server, with a transfer code, its password and
// a balance.
struct OldDeviceAccount {
    std::string code;
    std::string uuid;

    // Issues the code on the old device, then hands the payment service back to `thisDevice`.
    static OldDeviceAccount Issue(const std::shared_ptr<QuentaGameLib::LocalAccountServer>& server,
                                  const std::shared_ptr<QuentaGameLib::LocalPaymentPlugin>& thisDevice,
                                  const std::string& password, std::int32_t charge, std::int32_t free) {
        auto oldDevice = std::make_shared<QuentaGameLib::LocalPaymentPlugin>(server, "old-device");
        QuentaGameLib::Payment::SetPlugin(oldDevice);
        QuentaGameLib::Payment::initialize("test-payment-app", "test-payment-secret", {});
        QuentaGameLib::Payment::authorize("{}", {}, {});
        Engine::Loop::StepFrames(1, TestSupport::kFrame);
        OldDeviceAccount account;
        QuentaGameLib::Payment::requestMigrationCode(0, [&](const std::string& c) { account.code = c; }, {});
        Engine::Loop::StepFrames(1, TestSupport::kFrame);
        QuentaGameLib::Payment::registerMigrationPassword(password, {}, {});
        Engine::Loop::StepFrames(1, TestSupport::kFrame);
        account.uuid = QuentaGameLib::Payment::getUUID();
        server->Open(account.uuid, "old-device").chargeGem = charge;
        server->Open(account.uuid, "old-device").freeGem = free;
        QuentaGameLib::Payment::SetPlugin(thisDevice);
        return account;
    }
};

}  // namespace NetworkTests
