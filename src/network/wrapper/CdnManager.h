#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/locator/SingletonComponent.h"
#include "network/api/STToken.h"

namespace Brevant::Core::Manager {

// Appends the content-network token to content addresses. At most one builder asks for a token at a
// time; callers that arrive while it runs follow it and reuse its token. Main thread.
class CdnManager : public Solvane::Common::SingletonComponent<CdnManager> {
public:
    using OnBuilt = std::function<void(const std::string& url)>;

    // Calls onBuilt once with the address and its token, joined by "?" or, when the address already has a
    // query, by "&". When no token arrives within the renewal's time limit the routine ends without
    // calling onBuilt, and so do the callers that followed it: a caller that waits on the returned
    // handle and finds no address treats that as the failure. An empty address or a missing onBuilt
    // ends at once.
    Engine::RoutineHandle BuildShortTimeTokenUrl(std::string url, OnBuilt onBuilt);
    // Drops the current token, in memory and stored, so the next address asks for a new one.
    void RefreshToken();
    // Stops every builder and follower and forgets the builder in flight.
    void CancelAllUndoneRequest();

private:
    // The builder in flight and how it ended, so that its followers know whether it failed.
    struct TokenBuild {
        Engine::RoutineHandle routine;
        bool failed = false;
    };

    static Engine::Routine builder(std::string url, OnBuilt onBuilt, std::shared_ptr<TokenBuild> build);
    static Engine::Routine follower(Engine::Ref<CdnManager> manager, std::string url, OnBuilt onBuilt);
    // Expired by the server's clock; no token counts as not expired.
    static bool isExpiredToken(const std::optional<Solvane::Akamai::STToken>& token);
    static std::optional<Solvane::Akamai::STToken> currentToken();
    static std::string withToken(const std::string& url, const std::string& token);

    Engine::RoutineHandle startBuilder(std::string url, OnBuilt onBuilt);
    bool isBuilding() const;

    std::shared_ptr<TokenBuild> createTokenRequest;
};

}  // namespace Brevant::Core::Manager
