#include "services/calls/carddraw/CardGachaPlayGachaService.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"

namespace Brevant::Data::Service::CardGacha {

using TypeMap::CardGacha::CardGachaPlayGachaDataReq;
using TypeMap::CardGacha::CardGachaPlayGachaDataRes;

void CardGachaPlayGachaService::PlayGacha(std::int32_t id, Define::GameDefine::GachaType type,
                                          std::int32_t cardCount, std::int32_t getListTime,
                                          ServicePost::OnSuccess<CardGachaPlayGachaDataRes> onSuccess,
                                          ServicePost::OnError<CardGachaPlayGachaDataRes> onError) {
    CardGachaPlayGachaDataReq request;
    request.cardGachaId = id;
    request.cardCount = cardCount;
    request.useType = static_cast<std::int32_t>(type);
    request.getListTime = getListTime;
    auto played = [onSuccess = std::move(onSuccess),
                   onError](const std::optional<CardGachaPlayGachaDataRes>& answer) {
        if (!answer || answer->playCardGacha.cardGachaList.costList.size() != 1) {
            Extensions::ActionExtension::SafeCall(
                onError, ServicePost::ClientError("the play's draw does not hold exactly one cost record"),
                answer);
            return;
        }
        Extensions::ActionExtension::SafeCall(onSuccess, answer);
    };
    Core::Manager::NetworkManager::Post<CardGachaPlayGachaDataReq, CardGachaPlayGachaDataRes>(
        UrlPlayGacha, ServicePost::Prepared(std::move(request)),
        ServicePost::AnswerOrGivenUp<CardGachaPlayGachaDataRes>(std::move(played), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CardGacha
