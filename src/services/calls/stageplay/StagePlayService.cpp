/*
 * Fetches the list of played stage ids and adds single ids to it on the server. The fetched list
 * still has to be decoded from the payload, so that call brings its own handlers, which fold a
 * missing payload, an unreadable list and a logical error into one onError without arguments.
 * Adding an id leaves that folding to ServicePost::PayloadOrError.
 */
#include "services/calls/stageplay/StagePlayService.h"

#include <memory>
#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Data::Service::StagePlay {

using Core::Manager::NetworkManager;
using Extensions::ActionExtension;
using TypeMap::StagePlay::AddStageIdReq;
using TypeMap::StagePlay::AddStageIdRes;
using TypeMap::StagePlay::GetStageIdList;

void StagePlayService::RequestGetStageIdList(std::function<void(const std::vector<std::int32_t>&)> onSuccess,
                                             OnError onError) {
    using Container = std::shared_ptr<Solvane::Http::DorroResContainer<GetStageIdList>>;
    // onError is copied into both handlers because either one may have to report; onSuccess has a
    // single user and is moved.
    NetworkManager::Post<GetStageIdList>(
        UrlGetStageIdList,
        NetworkManager::ContainerHandlers<GetStageIdList>{
            .onSuccess =
                [onSuccess = std::move(onSuccess), onError](const Container& container) {
                    // Two things can be missing: ids is null without a payload, and *ids is unset
                    // when the text could not be decoded.
                    const auto* ids = container->payload ? &container->payload->DecodeStageIdList() : nullptr;
                    if (ids && *ids) {
                        ActionExtension::SafeCall(onSuccess, **ids);
                    } else {
                        ActionExtension::SafeCall(onError);
                    }
                },
            .onLogicalError = [onError](const Container&) { ActionExtension::SafeCall(onError); }});
}

void StagePlayService::RequestRegisterStageId(
    std::int32_t stageMstId, std::function<void(const std::optional<AddStageIdRes>&)> onSuccess,
    OnError onError) {
    NetworkManager::Post<AddStageIdReq, AddStageIdRes>(
        UrlAddStageId, AddStageIdReq{.stageId = stageMstId},
        ServicePost::PayloadOrError<AddStageIdRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::StagePlay
