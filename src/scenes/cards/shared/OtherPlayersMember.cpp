/*
 * Fetches another player's member and opens the information panel with it once the fade is done.
 * Both forms of Show go through Fetch and differ in what follows: the short one just opens the
 * panel, the other also reports the end. Fetch itself ends in one of two callbacks, for a member
 * or for a failure.
 */
#include "scenes/cards/shared/OtherPlayersMember.h"

#include <memory>
#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "network/wire/DorroResError.h"
#include "scenes/cards/shared/UIMemberInfomationController.h"
#include "services/calls/profile/ProfileGetMemberService.h"
#include "ui/widgets/SceneChange.h"

namespace Brevant::UI::MemberInfomation {

void OtherPlayersMember::Fetch(std::int64_t userId, std::int32_t memberId,
                               std::function<void(const App::ClientData::Member&)> onFaded,
                               std::function<void()> onFailed) {
    using Data::Service::Profile::ProfileGetMemberService;
    using Answer = Data::TypeMap::Profile::ProfileGetMemberDataRes;
    ProfileGetMemberService::GetMemberData(
        static_cast<std::uint32_t>(userId), static_cast<std::uint32_t>(memberId),
        [onFaded = std::move(onFaded), onFailed](App::ClientData::Member* member) {
            // An answer without a member counts as a failure, and no fade is started for it.
            if (!member) {
                Extensions::ActionExtension::SafeCall(onFailed);
                return;
            }
            // The fade calls back later, so the member is copied instead of keeping the pointer
            // from the answer. The shared pointer lets copies of the closure share that one
            // member.
            SceneChange::Fade(true, [onFaded, shown = std::make_shared<App::ClientData::Member>(*member)] {
                if (onFaded) {
                    onFaded(*shown);
                }
            });
        },
        [onFailed](const Solvane::Http::DorroResError&, const std::optional<Answer>&) {
            Extensions::ActionExtension::SafeCall(onFailed);
        });
}

void OtherPlayersMember::Show(std::int64_t userId, std::int32_t memberId) {
    Fetch(userId, memberId,
          [](const App::ClientData::Member& member) { UIMemberInfomationController::OpenOthers(member); });
}

// onDone is handed to three places, of which one applies: the failed request, the panel that did
// not open, and the panel's end.
void OtherPlayersMember::Show(std::int64_t userId, std::int32_t memberId, std::function<void()> onDone) {
    Fetch(
        userId, memberId,
        [onDone](const App::ClientData::Member& member) {
            auto* panel = UIMemberInfomationController::OpenOthers(member);
            if (!panel) {
                Extensions::ActionExtension::SafeCall(onDone);
                return;
            }
            // The handler already on the panel is kept and run first. Simply replacing it would
            // lose the step that destroys the panel.
            panel->EventOnEnd = [destroy = std::move(panel->EventOnEnd), onDone](const auto& shown) {
                if (destroy) {
                    destroy(shown);
                }
                Extensions::ActionExtension::SafeCall(onDone);
            };
        },
        onDone);
}

}  // namespace Brevant::UI::MemberInfomation
