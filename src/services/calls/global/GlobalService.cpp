/*
 * Posts one request for the initial data and folds its possible ends into two callbacks. An answer
 * that holds the data goes to onSuccess; an answer without it, a logical error and a cancel all go
 * to onError. Since onError takes no arguments, the caller can't tell those three apart.
 */
#include "services/calls/global/GlobalService.h"

#include <optional>
#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "network/NetworkManager.h"
#include "network/wrapper/PostUrlDefine.h"

namespace Brevant::Data::Service::Global {

using Core::Manager::NetworkManager;
using Extensions::ActionExtension;
using TypeMap::Global::GetInitialDataRes;

void GlobalService::RequestInitialData(OnSuccess onSuccess, OnError onError) {
    // The callbacks are captured by copy: onError is needed in three handlers, and each must own
    // what it calls once this method has returned.
    NetworkManager::PayloadHandlers<GetInitialDataRes> handlers{
        .onSuccess =
            [onSuccess, onError](const std::optional<GetInitialDataRes>& answer) {
                // The optional is tested before its member, since reading through an empty one is
                // undefined.
                if (!answer || !answer->getInitialData) {
                    ActionExtension::SafeCall(onError);
                    return;
                }
                ActionExtension::SafeCall(onSuccess, *answer);
            },
        .onLogicalError =
            [onError](const Solvane::Http::DorroResError&, const std::optional<GetInitialDataRes>&) {
                ActionExtension::SafeCall(onError);
            },
        .onCancel = [onError] { ActionExtension::SafeCall(onError); }};
    NetworkManager::Post<GetInitialDataRes>(std::string(PostUrlDefine::GetDownloadUrl), std::move(handlers));
}

}  // namespace Brevant::Data::Service::Global
