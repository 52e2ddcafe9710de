#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuentaGameLib {

class LocalShop;

// The far side of the local payment and account service, which the devices (LocalPaymentPlugin) of one
// test share: the accounts with the device that holds each, their xuid and balance, the transfer codes
// with their passwords, and the keyword lists. A transfer code is 16 upper-case letters and digits, drawn
// at random; a password has at least 8 characters and is kept only as a salted PBKDF2 hash; five wrong
// passwords lock a code until the account renews it. A code moves its account once.
class LocalAccountServer {
public:
    // What one request comes to: the answer's record, or a failure's code and description.
    struct Outcome {
        bool ok = true;
        nlohmann::json record = nlohmann::json::object();
        std::int32_t code = 0;
        std::string description;

        static Outcome Record(nlohmann::json record = nlohmann::json::object());
        static Outcome Failure(std::int32_t code, std::string description);
    };

    struct Account {
        std::string deviceId;
        std::string xuid;
        std::int32_t chargeGem = 0;
        std::int32_t freeGem = 0;
    };

    static constexpr std::size_t MigrationCodeLength = 16;
    static constexpr std::size_t MinPasswordLength = 8;
    static constexpr int MaxPasswordFailures = 5;

    // The failures this side gives.
    static constexpr std::int32_t MigratedDevice = 20;
    static constexpr std::int32_t NoMigrationCode = 7001;
    static constexpr std::int32_t MalformedMigrationCode = 7003;
    static constexpr std::int32_t MalformedPassword = 7004;
    static constexpr std::int32_t LockedMigrationCode = 7005;
    static constexpr std::int32_t WrongMigrationCodeOrPassword = 7012;
    static constexpr std::int32_t UnknownMigrationToken = 7013;

    // The jewels a new account starts with, paid and free (none unless set, none below 0): so that a run
    // of the app shows a balance that only the service can have given it.
    static constexpr const char* OpeningChargeGemSetting = "quenta.opening_charge_gem";
    static constexpr const char* OpeningFreeGemSetting = "quenta.opening_free_gem";

    // The account of the uuid; made for the device on first use, with an xuid of its own and the opening
    // jewels.
    Account& Open(const std::string& uuid, const std::string& deviceId);

    // Fails with MigratedDevice once the account has moved to another device.
    Outcome Authorize(const std::string& uuid, const std::string& deviceId);
    Outcome Xuid(const std::string& uuid) const;
    // The account's code: the one it has unless renewed, which draws a new one and drops the old.
    Outcome IssueMigrationCode(const std::string& uuid, bool renew);
    Outcome RegisterPassword(const std::string& uuid, const std::string& password);
    // The account the code and password unlock, with a fresh token for Migrate.
    Outcome Verify(const std::string& code, const std::string& password);
    // Moves the verified account to the device and uses the code up; the record holds its "uuid".
    Outcome Migrate(const std::string& token, const std::string& deviceId);
    Outcome BalanceOf(const std::string& uuid) const;

    // The store side that sells to these accounts.
    LocalShop& Shop();

    void SetKeywords(std::vector<std::string> forbidden, std::vector<std::string> doubtful);
    // 0 when the text holds a forbidden word, else 1 when it holds a doubtful one, else 2.
    std::int32_t FilterStatus(const std::string& text) const;

private:
    struct Transfer {
        std::string uuid;
        std::vector<unsigned char> salt;
        std::vector<unsigned char> passwordHash;  // empty until a password is registered
        int failures = 0;
        std::string token;
    };

    std::map<std::string, Transfer>::iterator transferOf(const std::string& uuid);

    std::map<std::string, Account> accounts_;
    std::map<std::string, Transfer> transfers_;  // by code
    std::vector<std::string> forbidden_;
    std::vector<std::string> doubtful_;
    std::shared_ptr<LocalShop> shop_;
};

}  // namespace QuentaGameLib
