#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "player/Member.h"
#include "player/result/Missions.h"
#include "ui/header/UIHeaderController.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::Scenes::GameResult::ExpGainMember {

// The members of a play, before and after it, with what each gained, and the play's experience boosts.
// The lists run parallel; an empty before-member is one the player does not own.
class UIExpGainMemberModel : public UI::UITouchCheck::Context {
public:
    Engine::Ref<UI::UIHeaderController> Header;
    std::vector<std::int32_t> MemberExp;
    std::vector<std::shared_ptr<App::ClientData::Member>> MembersPreGame;
    std::vector<std::shared_ptr<App::ClientData::Member>> Members;
    std::int32_t MembersBoostExpBlade = 0;
    std::int32_t MembersBoostExpHeart = 0;
    App::GameResult::Missions missions;
};

}  // namespace Brevant::Scenes::GameResult::ExpGainMember
