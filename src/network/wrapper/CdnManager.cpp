/*
 * Builds content addresses with a token appended, renewing the token first when it is missing or
 * expired. The first caller starts a builder and records it in createTokenRequest; callers
 * arriving while that routine runs become followers, wait for it and then read the manager's
 * current token. The shared TokenBuild tells followers whether the renewal failed, so they give up
 * with it instead of starting another.
 */
#include "network/wrapper/CdnManager.h"

#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "foundation/text/UrlString.h"
#include "foundation/time/DateUtil.h"
#include "foundation/time/ServerTime.h"
#include "network/api/STTokenManager.h"

namespace Brevant::Core::Manager {

using Solvane::Akamai::STToken;
using Solvane::Akamai::STTokenManager;

Engine::RoutineHandle CdnManager::BuildShortTimeTokenUrl(std::string url, OnBuilt onBuilt) {
    if (isBuilding()) {
        return StartRoutine(follower(this, std::move(url), std::move(onBuilt)));
    }
    return startBuilder(std::move(url), std::move(onBuilt));
}

void CdnManager::RefreshToken() {
    if (Engine::Ref<STTokenManager> manager = STTokenManager::Instance()) {
        manager->SetToken(std::nullopt);
    }
}

void CdnManager::CancelAllUndoneRequest() {
    StopAllRoutines();
    createTokenRequest.reset();
}

// The record is published before the routine starts and its handle is filled in afterwards; the
// builder itself only writes failed.
Engine::RoutineHandle CdnManager::startBuilder(std::string url, OnBuilt onBuilt) {
    auto build = std::make_shared<TokenBuild>();
    createTokenRequest = build;
    build->routine = StartRoutine(builder(std::move(url), std::move(onBuilt), build));
    return build->routine;
}

// A finished build stays in createTokenRequest, so the handle's state, not the pointer alone,
// tells whether one runs.
bool CdnManager::isBuilding() const {
    return createTokenRequest && createTokenRequest->routine.IsRunning();
}

Engine::Routine CdnManager::builder(std::string url, OnBuilt onBuilt, std::shared_ptr<TokenBuild> build) {
    if (url.empty() || !onBuilt) {
        co_return;
    }
    std::optional<STToken> token = currentToken();
    std::string text;
    // The missing token needs its own test, because isExpiredToken answers false for it.
    if (!token || isExpiredToken(token)) {
        // Shared ownership keeps the string valid for the callback even if this routine is stopped
        // first; still empty after the wait means no token came.
        auto kept = std::make_shared<std::string>();
        Engine::RoutineHandle renewal =
            STTokenManager::GetToken([kept](const std::string& issued) { *kept = issued; });
        if (renewal.IsRunning()) {
            co_yield renewal;
        }
        if (kept->empty()) {
            build->failed = true;
            co_return;
        }
        text = *kept;
    } else {
        text = token->ToString();
    }
    Extensions::ActionExtension::SafeCall(onBuilt, withToken(url, text));
}

Engine::Routine CdnManager::follower(Engine::Ref<CdnManager> manager, std::string url, OnBuilt onBuilt) {
    if (url.empty() || !onBuilt) {
        co_return;
    }
    // Another follower may have started a new builder by the time this one resumes; it is followed in
    // turn rather than raced with a second token request.
    std::shared_ptr<TokenBuild> followed;
    while (manager->isBuilding()) {
        followed = manager->createTokenRequest;
        co_yield followed->routine;
    }
    std::optional<STToken> token = currentToken();
    if (token && !isExpiredToken(token)) {
        Extensions::ActionExtension::SafeCall(onBuilt, withToken(url, token->ToString()));
        co_return;
    }
    // The builder just followed has waited out the time limit already; a new request would only make
    // this caller wait as long again.
    if (followed && followed->failed) {
        co_return;
    }
    // Reached when there is neither a usable token nor a known failure; yielding on the new
    // builder keeps this caller's handle running until that builder ends.
    Engine::RoutineHandle own = manager->startBuilder(std::move(url), std::move(onBuilt));
    if (own.IsRunning()) {
        co_yield own;
    }
}

bool CdnManager::isExpiredToken(const std::optional<STToken>& token) {
    using Common::Utility::DateUtil;
    // The comparison is strict: a token with exp 1000 still counts as valid at 1000 and is expired
    // at 1001.
    return token && token->exp < DateUtil::DateTimeToUnixTime(Solvane::Http::Util::ServerTime::Now());
}

std::optional<STToken> CdnManager::currentToken() {
    Engine::Ref<STTokenManager> manager = STTokenManager::Instance();
    return manager ? manager->Token() : std::nullopt;
}

std::string CdnManager::withToken(const std::string& url, const std::string& token) {
    return Solvane::Http::Util::EncodingUtility::UrlString::Join(url, "", token);
}

}  // namespace Brevant::Core::Manager
