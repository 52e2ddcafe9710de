#include "services/calls/card/CardEvolutionService.h"

#include <utility>

namespace Brevant::Data::Service::CardEvolution {

void CardEvolutionService::GetCardEvolutionData(
    std::int32_t baseCardId, std::int32_t materialId,
    ServicePost::OnSuccess<TypeMap::CardEvolution::CardEvolutionDataRes> onSuccess,
    ServicePost::OnError<TypeMap::CardEvolution::CardEvolutionDataRes> onError) {
    using TypeMap::CardEvolution::CardEvolutionDataReq;
    using TypeMap::CardEvolution::CardEvolutionDataRes;
    Core::Manager::NetworkManager::Post<CardEvolutionDataReq, CardEvolutionDataRes>(
        GetCardEvolutionDataUrl, CardEvolutionDataReq{.baseCardId = baseCardId, .materialId = materialId},
        ServicePost::Answer<CardEvolutionDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CardEvolution
