/*
 * Requests the open card draws and passes the caller its own copy of the answer, with the wanted
 * draw brought to the front when an id is given.
 */
#include "scenes/draws/card/CardGachaPreparer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/extensions/ActionExtension.h"
#include "services/calls/carddraw/CardGachaGetOpenListService.h"

namespace Brevant::Scenes::BrightwingShop {

void CardGachaPreparer::TransmitGachaPrepare(std::int32_t headGachaId, OnOk onOk, std::function<void()> onFailed) {
    using Data::Service::CardGacha::CardGachaGetOpenListService;
    Data::Service::ServicePost::OnError<OpenListRes> onError;
    if (onFailed) {
        onError = [onFailed](const auto& error, const auto&) {
            Engine::Log::Info("The card draws cannot be had: " + error.ToString());
            onFailed();
        };
    }
    CardGachaGetOpenListService::GetGachaOpenListData(
        [headGachaId, onOk = std::move(onOk)](const auto& answer) {
            // An answer without data ends here, and neither onOk nor onFailed is called.
            if (!answer) {
                return;
            }
            // The answer arrives as const, so the reordering works on a copy.
            OpenListRes listed = *answer;
            if (headGachaId != 0) {
                sortHeadGacha(listed.getCardGachaOpenList.cardGachaList, headGachaId);
            }
            Extensions::ActionExtension::SafeCall(onOk, listed);
        },
        std::move(onError));
}

void CardGachaPreparer::sortHeadGacha(std::vector<ListRecord>& list, std::int32_t headGachaId) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [headGachaId](const ListRecord& draw) { return draw.cardGachaId == headGachaId; });
    if (found != list.end()) {
        // This is a swap, not a shift: 5, 8, 9 with 9 wanted becomes 9, 8, 5. An empty list finds
        // no match, so its begin is not dereferenced.
        std::iter_swap(list.begin(), found);
    }
}

}  // namespace Brevant::Scenes::BrightwingShop
