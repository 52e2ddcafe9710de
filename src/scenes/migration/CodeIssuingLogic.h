#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::Migration {

// The old device's side of a transfer: the account's code from the account service, then the password
// the player sets for it. The password is handed on and never kept or logged.
class CodeIssuingLogic : public UI::UITouchCheck::Context {
public:
    using OnFailure = std::function<void(std::int32_t code)>;

    // The account keeps the code it has; a new one is never asked for here.
    static constexpr std::int32_t Renew = 0;

    // The answers may come after the popup has gone, so they carry what they found rather than keep it.
    static void RequestCode(std::function<void(const std::string& code)> onCode, OnFailure onFailure);
    static void RegisterPassword(const std::string& password, std::function<void()> onRegistered,
                                 OnFailure onFailure);

    std::string migrationCode;
    // Closes the issuing popup; the confirmation's close runs it.
    std::function<void()> onEndRegister;
};

}  // namespace Brevant::Scenes::Migration
