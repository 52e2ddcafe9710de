/*
 * Builds the request for a paid draw or a point draw and posts it with callbacks that also cover a
 * play the player gives up. Nothing here writes to the player's model, so applying the draw's
 * outcome is left to whoever receives the answer.
 */
#include "services/calls/gacha/GachaPlayGachaDataService.h"

#include <utility>

namespace Brevant::Data::Service::Gacha {

using Core::Manager::NetworkManager;
using TypeMap::Gacha::GachaPlayGachaDataReq;
using TypeMap::Gacha::GachaPlayGachaDataRes;
using TypeMap::Gacha::GachaPlayPointGachaDataReq;
using TypeMap::Gacha::GachaPlayPointGachaDataRes;

void GachaPlayGachaDataService::PlayGachaData(std::int32_t id, Define::GameDefine::GachaType type,
                                              std::int32_t getListTime,
                                              ServicePost::OnSuccess<GachaPlayGachaDataRes> onSuccess,
                                              ServicePost::OnError<GachaPlayGachaDataRes> onError) {
    GachaPlayGachaDataReq request;
    request.gachaId = id;
    // The enum's numeric value is what the server receives, so renumbering GachaType would change
    // what existing draws ask for.
    request.useType = static_cast<std::int32_t>(type);
    request.getListTime = getListTime;
    NetworkManager::Post<GachaPlayGachaDataReq, GachaPlayGachaDataRes>(
        UrlPlayGacha, ServicePost::Prepared(std::move(request)),
        ServicePost::AnswerOrGivenUp<GachaPlayGachaDataRes>(std::move(onSuccess), std::move(onError)));
}

// The point draw has its own request type and address, and no useType is set because the call
// itself settles how the draw is paid.
void GachaPlayGachaDataService::PlayPointGachaData(
    std::int32_t id, std::int32_t getListTime, ServicePost::OnSuccess<GachaPlayPointGachaDataRes> onSuccess,
    ServicePost::OnError<GachaPlayPointGachaDataRes> onError) {
    GachaPlayPointGachaDataReq request;
    request.gachaId = id;
    // Passed through untouched: it must be the time that came with the list the player chose from,
    // not the current time.
    request.getListTime = getListTime;
    NetworkManager::Post<GachaPlayPointGachaDataReq, GachaPlayPointGachaDataRes>(
        UrlPlayPointGacha, ServicePost::Prepared(std::move(request)),
        ServicePost::AnswerOrGivenUp<GachaPlayPointGachaDataRes>(std::move(onSuccess), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Gacha
