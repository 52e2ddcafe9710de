#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "network/api/STToken.h"

namespace Solvane::Akamai {

// Keeps the current content-network token in memory and in the preference store, and renews it once it
// has expired by the device's clock. It lives on a persistent object of its own below the library's
// root object, so it survives scene loads. Main thread.
class STTokenManager : public Engine::Component {
public:
    using OnSuccess = std::function<void(const std::string& token)>;

    static constexpr std::string_view ObjectName = "akamai-shorttime-token";
    // Seconds a renewal waits for the server's token before it gives up.
    static constexpr std::string_view TimeoutSetting = "cdn.token_timeout_seconds";

    // Made on first use below the root object; an object of that name already there is taken over, so
    // that a second copy is never made.
    static Engine::Ref<STTokenManager> Instance();

    // The token in memory, else the parse of the stored text (kept in memory from then on), else none.
    std::optional<STToken> Token();
    // A token is held in memory and stored as text; none drops both.
    void SetToken(std::optional<STToken> token);

    // Calls onSuccess with a valid token's text form, asking the server for a new one when there is none
    // or it has expired by the device's clock. A renewal that gets no token within the time limit ends
    // without calling onSuccess. Returns the renewal routine's handle (none when there is no manager).
    static Engine::RoutineHandle GetToken(OnSuccess onSuccess);

private:
    static constexpr const char* _tokenKey = "akamai-shorttime-token";

    static Engine::Routine renew(Engine::Ref<STTokenManager> manager, OnSuccess onSuccess);

    std::optional<STToken> _token;
};

}  // namespace Solvane::Akamai
