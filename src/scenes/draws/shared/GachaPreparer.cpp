/*
 * Fetches the open draws and picks out the running event's draw before handing both to the caller.
 * An empty answer and a request error both end in onFailed.
 */
#include "scenes/draws/shared/GachaPreparer.h"

#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "network/wire/DorroResError.h"
#include "player/DataManager.h"
#include "services/calls/gacha/GachaGetGachaOpenListDataService.h"

namespace Brevant::Scenes::Gacha {

void GachaPreparer::TransmitEventGachaPrepare(OnOk onOk, std::function<void()> onFailed) {
    using Data::Service::Gacha::GachaGetGachaOpenListDataService;
    GachaGetGachaOpenListDataService::GetGachaOpenListData(
        [onOk, onFailed](const std::optional<OpenListRes>& answer) {
            if (!answer) {
                Extensions::ActionExtension::SafeCall(onFailed);
                return;
            }
            std::int32_t eventGachaId = 0;
            const auto& event = Core::Manager::DataManager::Instance().GetEventCycleMst();
            // Without this test an event with ticket id 0 would match a draw that has 0 as well.
            // With event ticket 12 and draws 3, 7 and 9 taking tickets 0, 12 and 12, the result is
            // 7. No match still calls onOk, with 0.
            if (event && event->gachaTicketId > 0) {
                for (const auto& draw : answer->getGachaOpenList.gachaList) {
                    if (draw.gachaTicketId == event->gachaTicketId) {
                        eventGachaId = draw.gachaId;
                        break;
                    }
                }
            }
            if (onOk) {
                onOk(*answer, eventGachaId);
            }
        },
        [onFailed](const Solvane::Http::DorroResError&, const std::optional<OpenListRes>&) {
            Extensions::ActionExtension::SafeCall(onFailed);
        });
}

}  // namespace Brevant::Scenes::Gacha
