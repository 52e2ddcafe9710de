/*
 * Forwards the follow page's two requests to the friend service and to the member fetch. It keeps
 * no state, so results reach the page only through the callbacks passed in.
 */
#include "scenes/result/follow/UIFollowLogic.h"

#include <optional>
#include <utility>

#include "network/wire/DorroResError.h"
#include "scenes/cards/shared/OtherPlayersMember.h"
#include "services/calls/friend/FriendService.h"

namespace Brevant::Scenes::GameResult::Follow {

void UIFollowLogic::ApiAddFollow(std::int64_t userId, std::function<void(const FollowAnswer&)> onReceived,
                                 std::function<void()> onError) const {
    using Data::Service::Friend::FriendService;
    FriendService::RequestFollow(
        static_cast<std::uint32_t>(userId),
        [onReceived = std::move(onReceived), onError](const std::optional<FollowAnswer>& answer) {
            // A reply without a body counts as a failure, so onReceived can take its answer by
            // reference.
            if (!answer) {
                if (onError) {
                    onError();
                }
                return;
            }
            if (onReceived) {
                onReceived(*answer);
            }
        },
        [onError](const Solvane::Http::DorroResError&, const std::optional<FollowAnswer>&) {
            if (onError) {
                onError();
            }
        },
        [onError] {
            if (onError) {
                onError();
            }
        });
}

void UIFollowLogic::ApiProfileGetMember(std::int64_t userId, std::int32_t memberId,
                                        std::function<void(const App::ClientData::Member&)> onFinish) const {
    UI::MemberInfomation::OtherPlayersMember::Fetch(userId, memberId, std::move(onFinish));
}

}  // namespace Brevant::Scenes::GameResult::Follow
