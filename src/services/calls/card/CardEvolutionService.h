#pragma once

#include <cstdint>

#include "services/calls/ServicePost.h"
#include "services/card/CardMessages.h"

namespace Brevant::Data::Service::CardEvolution {

// Evolves an owned card with a second copy of it.
class CardEvolutionService {
public:
    static constexpr const char* GetCardEvolutionDataUrl = "/api/card/evolve";

    static void GetCardEvolutionData(
        std::int32_t baseCardId, std::int32_t materialId,
        ServicePost::OnSuccess<TypeMap::CardEvolution::CardEvolutionDataRes> onSuccess,
        ServicePost::OnError<TypeMap::CardEvolution::CardEvolutionDataRes> onError);
};

}  // namespace Brevant::Data::Service::CardEvolution
