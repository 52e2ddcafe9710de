/*
 * Fetches the open draws and works on a copy of the answer before the caller sees it: sort, take
 * the point balance into the player's model, then hand the copy on.
 */
#include "services/calls/gacha/GachaGetGachaOpenListDataService.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "player/DataManager.h"
#include "services/gacha/SortOrder.h"

namespace Brevant::Data::Service::Gacha {

using Extensions::ActionExtension;
using TypeMap::Gacha::GachaGetGachaOpenListDataRes;

void GachaGetGachaOpenListDataService::GetGachaOpenListData(
    ServicePost::OnSuccess<GachaGetGachaOpenListDataRes> onSuccess,
    ServicePost::OnError<GachaGetGachaOpenListDataRes> onError) {
    // onError is copied, not moved, because two paths need it: this callback for an answer without
    // content, and Answer below for a failed post.
    auto listed = [onSuccess = std::move(onSuccess),
                   onError](const std::optional<GachaGetGachaOpenListDataRes>& answer) {
        if (!answer) {
            ActionExtension::SafeCall(onError, ServicePost::ClientError("the answer has no draw list"),
                                      answer);
            return;
        }
        // The answer is const, so the sorting happens on a copy, and that copy is what onSuccess
        // receives.
        GachaGetGachaOpenListDataRes sorted = *answer;
        Record::Gacha::SortBySortOrder(sorted.getGachaOpenList.gachaList);
        // Runs after the sort, since with two point draws the order decides whose balance is
        // taken. The pointer leads into sorted, so it must be used before sorted is moved out
        // below.
        if (const auto* pointDraw = sorted.getGachaOpenList.FirstPointDraw()) {
            Core::Manager::DataManager::Instance().User().GachaPoint = pointDraw->PointBalance();
        }
        ActionExtension::SafeCall(onSuccess, std::optional<GachaGetGachaOpenListDataRes>(std::move(sorted)));
    };
    Core::Manager::NetworkManager::Post<GachaGetGachaOpenListDataRes>(
        GetGachaOpenList,
        ServicePost::Answer<GachaGetGachaOpenListDataRes>(std::move(listed), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Gacha
