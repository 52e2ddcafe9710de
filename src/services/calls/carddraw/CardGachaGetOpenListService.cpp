#include "services/calls/carddraw/CardGachaGetOpenListService.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "services/gacha/SortOrder.h"

namespace Brevant::Data::Service::CardGacha {

using TypeMap::CardGacha::CardGachaGetGachaOpenListDataRes;

void CardGachaGetOpenListService::GetGachaOpenListData(
    ServicePost::OnSuccess<CardGachaGetGachaOpenListDataRes> onSuccess,
    ServicePost::OnError<CardGachaGetGachaOpenListDataRes> onError) {
    auto sorted = [onSuccess =
                       std::move(onSuccess)](const std::optional<CardGachaGetGachaOpenListDataRes>& answer) {
        std::optional<CardGachaGetGachaOpenListDataRes> listed = answer;
        if (listed) {
            Record::Gacha::SortBySortOrder(listed->getCardGachaOpenList.cardGachaList);
        }
        Extensions::ActionExtension::SafeCall(onSuccess, listed);
    };
    Core::Manager::NetworkManager::Post<CardGachaGetGachaOpenListDataRes>(
        GetGachaOpenList,
        ServicePost::Answer<CardGachaGetGachaOpenListDataRes>(std::move(sorted), std::move(onError)));
}

}  // namespace Brevant::Data::Service::CardGacha
