#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "network/wrapper/MaintenanceRes.h"

namespace Brevant::Core::Manager {

// The terms-of-service stage of the login: the login goes on once the player has agreed to the terms
// version of the status document. An agreement of an older client counts as one to the first terms.
class TermsAgreement {
public:
    using Action = std::function<void()>;
    // Asks the player to accept the terms; the login goes on when onAgreed is called.
    using UpdateAgreement = std::function<void(Action onAgreed)>;

    // The notice that tells what changed in the terms, shown before a new agreement to a player who
    // agreed to an older version.
    static constexpr std::int64_t NewTermsNoticeId = 2018121499;

    // Runs startLogin at once when there is nothing to agree to (no document, or no way to ask), else
    // after the player's agreement has been stored.
    static void Settle(const std::optional<Data::TypeMap::MaintenanceRes>& res,
                       const UpdateAgreement& OnUpdateAgreement, Action startLogin);

private:
    static void carryOverLegacyAgreement();
};

}  // namespace Brevant::Core::Manager
