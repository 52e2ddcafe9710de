/*
 * Finds a member either in the owned members or by a request to the server. For the player's own
 * id the callback runs before the method returns; for another player's it runs when the answer
 * comes, with a member built from the answered profile and the client's master row. Callers must
 * cope with both timings.
 */
#include "services/calls/profile/ProfileGetMemberService.h"

#include <memory>
#include <optional>
#include <utility>

#include "foundation/extensions/ActionExtension.h"
#include "network/wire/DorroUserInfo.h"
#include "player/DataManager.h"
#include "storage/master/MemberMasterTables.h"

namespace Brevant::Data::Service::Profile {

using Extensions::ActionExtension;
using TypeMap::Profile::ProfileGetMemberDataReq;
using TypeMap::Profile::ProfileGetMemberDataRes;

void ProfileGetMemberService::GetMemberData(std::uint32_t userId, std::uint32_t memberMstId,
                                            OnMember onSuccess,
                                            ServicePost::OnError<ProfileGetMemberDataRes> onError) {
    const auto memberId = static_cast<std::int32_t>(memberMstId);
    if (userId == Solvane::Http::DorroUserInfo::UserId()) {
        // The result of the lookup is passed on unchecked, so onSuccess must be ready for null
        // here too.
        ActionExtension::SafeCall(onSuccess,
                                  Core::Manager::DataManager::Instance().MemberList().FindById(memberId));
        return;
    }
    // onError is copied, not moved, because ServicePost::Answer below needs it as well.
    auto built = [onSuccess = std::move(onSuccess), onError,
                  memberId](const std::optional<ProfileGetMemberDataRes>& answer) {
        if (!answer) {
            ActionExtension::SafeCall(onError, ServicePost::ClientError("the answer has no member"), answer);
            return;
        }
        // A missing master row isn't an error: it ends in onSuccess with null, and onError stays
        // silent.
        auto row = TypeMap::MasterData::MemberMasterTables::Current().members.GetSingleData(memberId);
        if (!row) {
            ActionExtension::SafeCall(onSuccess, nullptr);
            return;
        }
        // The member is a local of this lambda, so the pointer given to onSuccess dangles once the
        // lambda returns.
        App::ClientData::Member member(answer->selectMemberProfile, std::move(row));
        ActionExtension::SafeCall(onSuccess, &member);
    };
    Core::Manager::NetworkManager::Post<ProfileGetMemberDataReq, ProfileGetMemberDataRes>(
        GetMemberUrl, ProfileGetMemberDataReq{.userId = userId, .memberId = memberMstId},
        ServicePost::Answer<ProfileGetMemberDataRes>(std::move(built), std::move(onError)));
}

}  // namespace Brevant::Data::Service::Profile
