/*
 * Hands out the content token, renewing it first when it is missing or expired. GetToken starts
 * the renew routine on the manager; renew has STTokenAPI ask for a token and then waits. The
 * answer reaches storeIssued, not the routine, so the two meet only in the manager's token, which
 * SetToken writes and the waiting routine polls through Token.
 */
#include "network/api/STTokenManager.h"

#include <utility>

#include "engine/core/Session.h"
#include "engine/core/Settings.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "engine/routine/WaitInstructions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/locator/ComponentSingletonState.h"
#include "foundation/locator/SolvaneRootObject.h"
#include "foundation/log/Debug.h"
#include "network/api/STTokenAPI.h"

namespace Solvane::Akamai {
namespace {

struct ManagerState {
    Common::ComponentSingletonState<STTokenManager> manager;
};

// The manager's slot belongs to the current session, under a type of its own, rather than to a
// static variable.
Common::ComponentSingletonState<STTokenManager>& state() {
    return Engine::Session::Current().Get<ManagerState>().manager;
}

double timeoutSeconds() {
    return Engine::Settings::GetDouble(std::string(STTokenManager::TimeoutSetting), 60.0);
}

// The answer may come after its renewal has given up; it is a fresh token all the same, so keep it.
void storeIssued(const std::string& text) {
    if (Engine::Ref<STTokenManager> manager = STTokenManager::Instance()) {
        manager->SetToken(STToken::Parse(text));
    }
}

}  // namespace

Engine::Ref<STTokenManager> STTokenManager::Instance() {
    Common::ComponentSingletonState<STTokenManager>& s = state();
    if (!s.instantiated.load()) {
        const std::string name(ObjectName);
        Engine::Transform* root = Common::SolvaneRootObject::Instance()->GetTransform();
        Engine::Transform* existing = root->Find(name);
        Engine::SceneObject* object =
            existing ? existing->GetSceneObject() : Engine::SceneObject::Create(name, root);
        // An object that was taken over may already carry the component. It is reused, since a
        // second one would hold a _token of its own.
        STTokenManager* manager = object->GetComponent<STTokenManager>();
        s.Set(manager ? manager : object->AddComponent<STTokenManager>());
        s.instantiated.store(true);
    }
    return s.Get();
}

std::optional<STToken> STTokenManager::Token() {
    if (!_token && Engine::Preferences::HasKey(_tokenKey)) {
        _token = STToken::Parse(Engine::Preferences::GetString(_tokenKey));
    }
    return _token;
}

void STTokenManager::SetToken(std::optional<STToken> token) {
    _token = std::move(token);
    if (_token) {
        Engine::Preferences::SetString(_tokenKey, _token->ToString());
    } else {
        Engine::Preferences::DeleteKey(_tokenKey);
    }
}

Engine::RoutineHandle STTokenManager::GetToken(OnSuccess onSuccess) {
    Engine::Ref<STTokenManager> manager = Instance();
    if (!manager) {
        return {};
    }
    return manager->StartRoutine(renew(manager, std::move(onSuccess)));
}

Engine::Routine STTokenManager::renew(Engine::Ref<STTokenManager> manager, OnSuccess onSuccess) {
    std::optional<STToken> token = manager->Token();
    if (!token || token->IsExpired()) {
        // The expired token must go before the wait starts, from memory and from the store: the
        // wait tests only whether a token is there, and Token would load the old text again.
        manager->SetToken(std::nullopt);
        STTokenAPI::CreateToken(storeIssued);
        const double limit = timeoutSeconds();
        // The limit runs on the monotonic clock, while expiry is judged by the device's UTC clock.
        // With the default of 60, a wait begun at 100 ends at 160 at the latest.
        const double deadline = Engine::MonotonicClock::Now() + limit;
        // Named, not a temporary of the co_yield: GCC 12 destroys such a temporary twice when the
        // condition owns something.
        const Engine::WaitUntil arrivedOrLate{[manager, deadline] {
            return manager->Token().has_value() || Engine::MonotonicClock::Now() >= deadline;
        }};
        co_yield arrivedOrLate;
        // The wait ends on arrival or on the deadline, so the token decides which it was; one that
        // came just at the deadline still counts.
        token = manager->Token();
        if (!token) {
            Debug::LogErrorFormat("[akamai] トークンが {0} 秒以内に届きませんでした", limit);
            // No token is held now, so the next GetToken sends a new request.
            co_return;
        }
    }
    Brevant::Extensions::ActionExtension::SafeCall(onSuccess, token->ToString());
}

}  // namespace Solvane::Akamai
