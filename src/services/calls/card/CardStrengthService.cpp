#include "services/calls/card/CardStrengthService.h"

#include <utility>

namespace Brevant::Data::Service::CardStrength {

using namespace TypeMap::CardStrength;
using Core::Manager::NetworkManager;

void CardStrengthService::GetCardStrengthData(std::int32_t baseCardId, std::vector<std::int32_t> materialIds,
                                              ServicePost::OnSuccess<CardStrengthDataRes> onSuccess,
                                              ServicePost::OnError<CardStrengthDataRes> onError) {
    NetworkManager::Post<CardStrengthDataReq, CardStrengthDataRes>(
        GetCardStrengthDataUrl,
        CardStrengthDataReq{.baseCardId = baseCardId, .materialIdList = std::move(materialIds)},
        ServicePost::Answer<CardStrengthDataRes>(std::move(onSuccess), std::move(onError)));
}

void CardStrengthService::GetCardStrengthDataByItem(
    std::int32_t baseCardId, std::int32_t itemCount,
    ServicePost::OnSuccess<CardStrengthDataByItemRes> onSuccess,
    ServicePost::OnError<CardStrengthDataByItemRes> onError) {
    CardStrengthDataByItemReq request;
    request.baseCardId = baseCardId;
    request.num = itemCount;
    NetworkManager::Post<CardStrengthDataByItemReq, CardStrengthDataByItemRes>(
        GetCardStrengthDataByItemUrl, ServicePost::Stamped(std::move(request)),
        ServicePost::Answer<CardStrengthDataByItemRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CardStrength
