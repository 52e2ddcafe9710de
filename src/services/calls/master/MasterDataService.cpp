/*
 * Posts the check of the master tables' versions and reports its end through two callbacks. A list
 * goes to onSuccess by itself, without its container. Every failure handled here reaches onError
 * as a container: the server's own for a logical error, or one made by the helper below for a
 * missing list or a cancel.
 */
#include "services/calls/master/MasterDataService.h"

#include <string>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "network/NetworkManager.h"
#include "network/wrapper/PostUrlDefine.h"
#include "services/calls/ServicePost.h"

namespace Brevant::Data::Service::MasterData {
namespace {

using Core::Manager::NetworkManager;
using Extensions::ActionExtension;
using TypeMap::MasterData::MasterTableVersionRes;

// Adds the error to a copy, so the container passed in stays as it was for whoever shares it.
// Errors it already held stay in front of the new one. With null, as on a cancel, the result is a
// fresh container whose payload is left at its default.
std::shared_ptr<MasterDataService::Container> withClientError(
    const std::shared_ptr<MasterDataService::Container>& container, std::string reason) {
    auto failed = container ? std::make_shared<MasterDataService::Container>(*container)
                            : std::make_shared<MasterDataService::Container>();
    failed->errors.push_back(ServicePost::ClientError(std::move(reason)));
    return failed;
}

}  // namespace

void MasterDataService::GetMasterTableVersion(OnSuccess onSuccess, OnError onError) {
    NetworkManager::ContainerHandlers<MasterTableVersionRes> handlers{
        .onSuccess =
            [onSuccess, onError](const std::shared_ptr<Container>& container) {
                if (!container->payload || !container->payload->checkMasterTableVersion) {
                    ActionExtension::SafeCall(onError,
                                              withClientError(container, "no master table versions"));
                    return;
                }
                // The list is passed by reference out of the container; a caller that keeps it
                // beyond the callback copies it.
                ActionExtension::SafeCall(onSuccess, *container->payload->checkMasterTableVersion);
            },
        .onLogicalError =
            [onError](const std::shared_ptr<Container>& container) {
                ActionExtension::SafeCall(onError, container);
            },
        .onCancel = [onError] { ActionExtension::SafeCall(onError, withClientError(nullptr, "cancelled")); },
        .onError = {}};
    NetworkManager::Post<MasterTableVersionRes>(std::string(PostUrlDefine::CheckMasterTableVersion),
                                                std::move(handlers));
}

}  // namespace Brevant::Data::Service::MasterData
