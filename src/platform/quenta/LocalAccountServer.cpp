/*
 * Keeps accounts, transfer codes and keyword lists in memory and answers each request with an
 * Outcome. Moving an account takes four steps in order: IssueMigrationCode, RegisterPassword,
 * Verify, then Migrate with the token Verify gave. A Transfer entry carries the state between
 * those steps and is erased by the last, after which Authorize refuses the old device.
 */
#include "platform/quenta/LocalAccountServer.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/core/SecureRandom.h"
#include "engine/core/Settings.h"
#include "platform/quenta/LocalShop.h"

namespace QuentaGameLib {
namespace {

constexpr std::string_view kCodeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Registering and checking a password both go through passwordHash, so the hashes compared share
// these rounds and this length.
constexpr int kHashRounds = 10000;
constexpr std::size_t kHashLength = 32;

// Uniform over the alphabet: bytes past the last whole run of it are drawn again.
std::string randomCode() {
    // With 36 characters, 256 % 36 is 4 and the limit 252, so each character comes from exactly 7
    // byte values. Without the cut, A to D would each have 8 and turn up more often.
    constexpr unsigned limit = 256 - 256 % kCodeAlphabet.size();
    std::string code;
    // Rejected bytes can leave a batch short, so batches are drawn until the code is full; the
    // size test inside the loop keeps it from growing past 16.
    while (code.size() < LocalAccountServer::MigrationCodeLength) {
        for (unsigned char byte : Engine::SecureRandom::Bytes(LocalAccountServer::MigrationCodeLength)) {
            if (byte < limit && code.size() < LocalAccountServer::MigrationCodeLength) {
                code += kCodeAlphabet[byte % kCodeAlphabet.size()];
            }
        }
    }
    return code;
}

// Sixteen random bytes become 32 lower-case hex digits; the zero padding keeps two per byte, so 10
// gives "0a".
std::string randomToken() {
    std::string token;
    for (unsigned char byte : Engine::SecureRandom::Bytes(16)) {
        // Two digits and the terminating null that snprintf writes.
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02x", byte);
        token += pair;
    }
    return token;
}

std::vector<unsigned char> passwordHash(const std::string& password, const std::vector<unsigned char>& salt) {
    std::vector<unsigned char> hash(kHashLength);
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                      static_cast<int>(salt.size()), kHashRounds, EVP_sha256(), static_cast<int>(hash.size()),
                      hash.data());
    return hash;
}

// A positive decimal number of the uuid, never 0, so that one device account always has the same xuid.
std::string xuidOf(const std::string& uuid) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(uuid.data(), uuid.size(), digest.data(), &length, EVP_sha256(), nullptr);
    // Takes the digest's first four bytes, high byte first, with the top bit cleared so the number
    // fits a signed 32-bit integer: 00 00 01 02 gives 258, and ff ff ff ff gives 2147483647.
    const std::uint32_t value = (static_cast<std::uint32_t>(digest[0] & 0x7f) << 24) |
                                (static_cast<std::uint32_t>(digest[1]) << 16) |
                                (static_cast<std::uint32_t>(digest[2]) << 8) | digest[3];
    return std::to_string(std::max<std::uint32_t>(value, 1));
}

// The alphabet has no lower-case letters, so a code typed in lower case is refused as malformed.
bool isWellFormedCode(const std::string& code) {
    return code.size() == LocalAccountServer::MigrationCodeLength &&
           std::all_of(code.begin(), code.end(),
                       [](char c) { return kCodeAlphabet.find(c) != std::string_view::npos; });
}

nlohmann::json balanceRecord(const LocalAccountServer::Account& account) {
    // The native side sends its numbers as text.
    return {{"balance_charge_gem", std::to_string(account.chargeGem)},
            {"balance_free_gem", std::to_string(account.freeGem)}};
}

}  // namespace

LocalAccountServer::Outcome LocalAccountServer::Outcome::Record(nlohmann::json record) {
    Outcome outcome;
    outcome.record = std::move(record);
    return outcome;
}

LocalAccountServer::Outcome LocalAccountServer::Outcome::Failure(std::int32_t code, std::string description) {
    Outcome outcome;
    outcome.ok = false;
    outcome.code = code;
    outcome.description = std::move(description);
    return outcome;
}

LocalAccountServer::Account& LocalAccountServer::Open(const std::string& uuid, const std::string& deviceId) {
    // An account that exists already is left untouched, its device included; Authorize relies on
    // this to notice a device that no longer holds the account.
    auto [found, made] = accounts_.try_emplace(uuid);
    if (made) {
        found->second.deviceId = deviceId;
        found->second.xuid = xuidOf(uuid);
        found->second.chargeGem = std::max(Engine::Settings::GetInt(OpeningChargeGemSetting, 0), 0);
        found->second.freeGem = std::max(Engine::Settings::GetInt(OpeningFreeGemSetting, 0), 0);
    }
    // References into a std::map survive later insertions, so this one stays valid while other
    // accounts are opened.
    return found->second;
}

LocalAccountServer::Outcome LocalAccountServer::Authorize(const std::string& uuid,
                                                          const std::string& deviceId) {
    // A uuid seen for the first time passes, as Open has just bound it to this device. After a
    // move from device A to B, the stored id is B and a request from A fails.
    if (Open(uuid, deviceId).deviceId != deviceId) {
        return Outcome::Failure(MigratedDevice, "the account has moved to another device");
    }
    return Outcome::Record();
}

LocalAccountServer::Outcome LocalAccountServer::Xuid(const std::string& uuid) const {
    auto found = accounts_.find(uuid);
    // An unknown uuid gets an empty "x_uid" rather than a failure, and no account is made for it.
    return Outcome::Record({{"x_uid", found == accounts_.end() ? std::string() : found->second.xuid}});
}

LocalAccountServer::Outcome LocalAccountServer::IssueMigrationCode(const std::string& uuid, bool renew) {
    auto held = transferOf(uuid);
    if (held != transfers_.end() && !renew) {
        return Outcome::Record({{"migration_code", held->first}});
    }
    if (held != transfers_.end()) {
        // The password, failure count and token go with the old code, so after a renewal the
        // password must be registered again.
        transfers_.erase(held);
    }
    std::string code = randomCode();
    // Codes are the map's keys: a repeated one would overwrite another account's transfer.
    while (transfers_.count(code) != 0) {
        code = randomCode();
    }
    // Starts with a fresh salt and no password hash; Verify refuses the code until
    // RegisterPassword fills the hash in.
    transfers_[code] = Transfer{uuid, Engine::SecureRandom::Bytes(16), {}, 0, {}};
    return Outcome::Record({{"migration_code", code}});
}

LocalAccountServer::Outcome LocalAccountServer::RegisterPassword(const std::string& uuid,
                                                                 const std::string& password) {
    auto held = transferOf(uuid);
    if (held == transfers_.end()) {
        return Outcome::Failure(NoMigrationCode, "no transfer code has been issued for the account");
    }
    // size() counts bytes, so a character that takes several bytes in UTF-8 counts more than once.
    if (password.size() < MinPasswordLength) {
        return Outcome::Failure(MalformedPassword, "the password is shorter than 8 characters");
    }
    Transfer& transfer = held->second;
    transfer.passwordHash = passwordHash(password, transfer.salt);
    transfer.failures = 0;
    return Outcome::Record();
}

// Checks run from cheap to costly: the shape of both inputs, the lookup, the lock, and only then
// the slow hash. Malformed input therefore never adds to the failure count.
LocalAccountServer::Outcome LocalAccountServer::Verify(const std::string& code, const std::string& password) {
    if (!isWellFormedCode(code)) {
        return Outcome::Failure(MalformedMigrationCode, "a transfer code is 16 letters and digits");
    }
    if (password.size() < MinPasswordLength) {
        return Outcome::Failure(MalformedPassword, "the password is shorter than 8 characters");
    }
    auto held = transfers_.find(code);
    // An unknown code, a code without a password and a wrong password get the same answer, so the
    // reply doesn't reveal whether the code exists.
    if (held == transfers_.end() || held->second.passwordHash.empty()) {
        return Outcome::Failure(WrongMigrationCodeOrPassword, "the transfer code or the password is wrong");
    }
    Transfer& transfer = held->second;
    // Tested before the hash, so a locked code refuses even the right password.
    if (transfer.failures >= MaxPasswordFailures) {
        return Outcome::Failure(LockedMigrationCode,
                                "the transfer code is locked after too many wrong passwords");
    }
    const std::vector<unsigned char> hash = passwordHash(password, transfer.salt);
    // CRYPTO_memcmp takes the same time wherever the bytes differ, unlike memcmp. Both hashes come
    // from passwordHash and so have equal length.
    if (CRYPTO_memcmp(hash.data(), transfer.passwordHash.data(), hash.size()) != 0) {
        // Counts first, then compares: the fifth wrong password raises 4 to 5 and is itself
        // answered as locked.
        if (++transfer.failures >= MaxPasswordFailures) {
            return Outcome::Failure(LockedMigrationCode,
                                    "the transfer code is locked after too many wrong passwords");
        }
        return Outcome::Failure(WrongMigrationCodeOrPassword, "the transfer code or the password is wrong");
    }
    // Each successful check replaces the token, so one from an earlier Verify no longer works in
    // Migrate.
    transfer.token = randomToken();
    const Account& account = accounts_[transfer.uuid];
    nlohmann::json record = balanceRecord(account);
    record["migration_token"] = transfer.token;
    record["src_uuid"] = transfer.uuid;
    record["src_x_uid"] = account.xuid;
    return Outcome::Record(std::move(record));
}

LocalAccountServer::Outcome LocalAccountServer::Migrate(const std::string& token,
                                                        const std::string& deviceId) {
    auto held = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& entry) {
        // Transfers not yet verified hold an empty token; without this test an empty argument
        // would match one of them.
        return !token.empty() && entry.second.token == token;
    });
    if (held == transfers_.end()) {
        return Outcome::Failure(UnknownMigrationToken, "the verification has expired or was never made");
    }
    // Copied before the erase, which destroys the entry that holds the string.
    const std::string uuid = held->second.uuid;
    transfers_.erase(held);
    // Only the holder changes; the xuid and balance stay with the account.
    accounts_[uuid].deviceId = deviceId;
    return Outcome::Record({{"uuid", uuid}});
}

LocalAccountServer::Outcome LocalAccountServer::BalanceOf(const std::string& uuid) const {
    auto found = accounts_.find(uuid);
    // An unknown uuid reads as a fresh Account, giving "0" for both balances without storing
    // anything.
    return Outcome::Record(balanceRecord(found == accounts_.end() ? Account{} : found->second));
}

void LocalAccountServer::SetKeywords(std::vector<std::string> forbidden, std::vector<std::string> doubtful) {
    forbidden_ = std::move(forbidden);
    doubtful_ = std::move(doubtful);
}

std::int32_t LocalAccountServer::FilterStatus(const std::string& text) const {
    auto holdsAny = [&](const std::vector<std::string>& words) {
        // Words match as exact byte sequences anywhere in the text, case included, so a word also
        // counts inside a longer one; an empty word would match every text.
        return std::any_of(words.begin(), words.end(),
                           [&](const std::string& word) { return text.find(word) != std::string::npos; });
    };
    // The forbidden list goes first, so a text with words from both lists gives 0.
    if (holdsAny(forbidden_)) {
        return 0;
    }
    return holdsAny(doubtful_) ? 1 : 2;
}

std::map<std::string, LocalAccountServer::Transfer>::iterator LocalAccountServer::transferOf(
    const std::string& uuid) {
    // Searches the values, since the map is keyed by code. An account has at most one match
    // because IssueMigrationCode erases the old transfer before adding a new one.
    return std::find_if(transfers_.begin(), transfers_.end(),
                        [&](const auto& entry) { return entry.second.uuid == uuid; });
}

// The shop is made on first use and kept, so later calls return the same one. The header only
// forward-declares LocalShop, which shared_ptr permits; creating it needs the full type included
// here.
LocalShop& LocalAccountServer::Shop() {
    if (!shop_) {
        shop_ = std::make_shared<LocalShop>();
    }
    return *shop_;
}

}  // namespace QuentaGameLib
