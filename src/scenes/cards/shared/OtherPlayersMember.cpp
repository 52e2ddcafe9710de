#include "scenes/cards/shared/OtherPlayersMember.h"

#include <memory>
#include <optional>
#include <utility>

#include "network/wire/DorroResError.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "services/calls/profile/ProfileGetMemberService.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::UI::MemberInfomation {

void OtherPlayersMember::Fetch(std::int64_t userId, std::int32_t memberId,
                               std::function<void(const App::ClientData::Member&)> onFaded) {
    using Data::Service::Profile::ProfileGetMemberService;
    using Answer = Data::TypeMap::Profile::ProfileGetMemberDataRes;
    ProfileGetMemberService::GetMemberData(
        static_cast<std::uint32_t>(userId), static_cast<std::uint32_t>(memberId),
        [onFaded = std::move(onFaded)](App::ClientData::Member* member) {
            if (!member) {
                return;
            }
            SceneChange::Fade(true, [onFaded, shown = std::make_shared<App::ClientData::Member>(*member)] {
                if (onFaded) {
                    onFaded(*shown);
                }
            });
        },
        [](const Solvane::Http::DorroResError&, const std::optional<Answer>&) {});
}

void OtherPlayersMember::Show(std::int64_t userId, std::int32_t memberId) {
    Fetch(userId, memberId,
          [](const App::ClientData::Member& member) { UIMemberInfomationController::OpenOthers(member); });
}

}  // namespace Brevant::UI::MemberInfomation
