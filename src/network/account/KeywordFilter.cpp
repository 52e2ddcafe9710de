/*
 * Checks texts against the service's keyword lists, which Load() fetches asynchronously. The
 * status in the session-wide FilterState decides how Filter() answers: through the service once
 * the lists are loaded, by parking one text while they load, and with an error otherwise. Both
 * outcomes of Load() empty that parking place through takePending().
 */
#include "network/account/KeywordFilter.h"

#include <optional>
#include <utility>

#include "engine/core/Session.h"
#include "foundation/extensions/ActionExtension.h"

namespace Solvane::GameLib {
namespace {

using Brevant::Extensions::ActionExtension;
using QuentaGameLib::KeywordFilter::Service;

struct FilterState {
    KeywordFilter::updateStatus status = KeywordFilter::updateStatus::none;
    // Set while a text waits for the lists; an empty text waits like any other.
    std::optional<std::string> pendingTargetString;
    KeywordFilter::OnComplete pendingCallback;
    std::int32_t errorCode = 0;
    std::string errorDescription;
};

FilterState& state() {
    return Engine::Session::Current().Get<FilterState>();
}

// The waiting text and its callback, which no longer wait.
std::optional<std::pair<std::string, KeywordFilter::OnComplete>> takePending() {
    FilterState& filter = state();
    if (!filter.pendingTargetString) {
        return std::nullopt;
    }
    auto pending = std::make_pair(std::move(*filter.pendingTargetString), std::move(filter.pendingCallback));
    // A moved-from string would still count as a waiting text, so the optional is emptied
    // explicitly; the callback is cleared likewise, as its state after the move is unspecified.
    filter.pendingTargetString.reset();
    filter.pendingCallback = nullptr;
    return pending;
}

}  // namespace

void KeywordFilter::Load(std::function<void()> onSuccess,
                         std::function<void(std::int32_t, const std::string&)> onFailure) {
    // A call during a running load is ignored, and neither of its callbacks is called.
    if (state().status == updateStatus::loading) {
        return;
    }
    state().status = updateStatus::loading;
    Service::UpdateKeywordList(
        [onSuccess = std::move(onSuccess)] {
            Service::SetCacheEnabled(true);
            // Has to precede the Filter() call below: with the status still loading, the text just
            // taken out would be parked again.
            state().status = updateStatus::loaded;
            if (auto pending = takePending()) {
                Filter(pending->first, std::move(pending->second));
            }
            ActionExtension::SafeCall(onSuccess);
        },
        [onFailure = std::move(onFailure)](std::int32_t code, const std::string& description) {
            FilterState& filter = state();
            filter.status = updateStatus::error;
            filter.errorCode = code;
            filter.errorDescription = description;
            // The text that waited for the lists is answered as every text is while none is loaded.
            if (auto pending = takePending()) {
                ActionExtension::SafeCall(pending->second, Result::ERROR);
            }
            ActionExtension::SafeCall(onFailure, code, description);
        });
}

void KeywordFilter::Unload() {
    // Only the cache is switched off; the status stays loaded, so Filter() goes on passing texts
    // to the service.
    if (state().status == updateStatus::loaded) {
        Service::SetCacheEnabled(false);
    }
}

bool KeywordFilter::IsRestricted() {
    return Service::isRestricted("chat");
}

// False means chat is restricted and onComplete is not called. True means the text was accepted or
// answered with ERROR, and onComplete may already have run by then.
bool KeywordFilter::Filter(const std::string& targetString, OnComplete onComplete) {
    if (IsRestricted()) {
        return false;
    }
    FilterState& filter = state();
    if (filter.status == updateStatus::loaded) {
        Service::Filter(targetString, [onComplete = std::move(onComplete)](Result result) {
            ActionExtension::SafeCall(onComplete, result);
        });
    } else if (filter.status == updateStatus::loading && !filter.pendingTargetString) {
        // There is room for one text: if "a" waits and "b" arrives during the same load, "b" gets
        // ERROR at once and "a" keeps its place.
        filter.pendingTargetString = targetString;
        filter.pendingCallback = std::move(onComplete);
    } else {
        ActionExtension::SafeCall(onComplete, Result::ERROR);
    }
    return true;
}

// Zero until a load fails, then the code of the latest failure, which a later successful load does
// not clear.
std::int32_t KeywordFilter::ErrorCode() {
    return state().errorCode;
}

const std::string& KeywordFilter::ErrorDescription() {
    return state().errorDescription;
}

}  // namespace Solvane::GameLib
