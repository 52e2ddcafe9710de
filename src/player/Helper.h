#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/defines/GameDefine.h"
#include "player/HelperServerData.h"
#include "player/MemberWraper.h"
#include "services/game/GamePrepareMessages.h"

namespace Brevant::App::ClientData {

// Another player's member that the player may take into a play as a fourth, borrowed member.
class Helper {
public:
    using ServerData = HelperServerData;
    using Record = Data::TypeMap::Game::GamePrepareRes::Helper;
    using FollowBonusGold = Data::TypeMap::Game::GamePrepareRes::FollowBonusGold;

    // The stage and event prepare answers send the same record; the gold depends on whether the player
    // follows the owner.
    Helper(const Record& record, const FollowBonusGold& bonus);

    std::int64_t UserId() const { return serverData->userId; }
    const std::string& Name() const { return serverData->userName; }
    std::int32_t Star() const { return serverData->userStar; }
    std::int32_t TitleMstId() const { return serverData->titleMstId; }
    bool IsFollow() const { return serverData->isFollow; }
    const Solvane::DateTime& LastLoginTime() const { return serverData->lastLoginTime; }
    const ServerData& Data() const { return *serverData; }
    std::int32_t Reward() const { return reward; }
    bool IsRewardable() const { return isRewardable; }

    std::int32_t MemberId() const { return member->MemberMstId(); }
    std::int32_t MemberLevel() const { return member->Level(); }
    std::shared_ptr<MemberWraper::MemberRow> MemberMst() const { return member->MemberMst(); }
    Define::GameDefine::Personal PersonalType() const {
        return static_cast<Define::GameDefine::Personal>(member->PersonalMstId());
    }
    std::int32_t CostumeId() const { return member->CostumeMstId(); }
    const CenterSkill& ActiveSkill() const { return member->GetCenterSkill(); }
    const SupportSkill& PassiveSkill() const { return member->GetSupportSkill(); }
    const std::shared_ptr<MemberWraper>& GetMember() const { return member; }

    // The gold the play's end pays for this helper: none once the server has paid it.
    std::int32_t GetRewardCoin() const { return isRewardable ? 0 : reward; }

private:
    std::shared_ptr<const ServerData> serverData;
    std::int32_t reward;
    bool isRewardable;
    std::shared_ptr<MemberWraper> member;
};

}  // namespace Brevant::App::ClientData
