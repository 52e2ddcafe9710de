#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "player/Member.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI::MemberInfomation::BreakLimit {

// The level-cap break: a yes/no frame with the cap before and after, the score at each, the gold it
// costs against the gold the player has and the support skill before and after. Yes is offered only
// when the gold suffices; a break the server took lowers the player's gold by the cost, shows the new
// cap (UIPopupBreakLimitLevelResult), whose close tells the new faces and voices, and hands the member
// as it is now to onYes.
class UIPopupBreakLimitLevel : public Engine::Component {
public:
    using Member = App::ClientData::Member;
    using OnYes = std::function<void(std::shared_ptr<Member> updated)>;
    using Texts = std::vector<Engine::Ref<Engine::TextWidget>>;
    static constexpr const char* Path = "Common/MemberInfomation/UIPopupBreakLimitLevel";

    // None without a member, the template or the popup layer.
    static UIPopupBreakLimitLevel* Create(const std::shared_ptr<Member>& breakMember, OnYes actionYes);

    Engine::Ref<Engine::TextWidget> textLevelBefore;
    Engine::Ref<Engine::TextWidget> textLevelAfter;
    Engine::Ref<Engine::TextWidget> textScoreBefore;
    Engine::Ref<Engine::TextWidget> textScoreAfter;
    Engine::Ref<Engine::TextWidget> textNeedCoin;
    Engine::Ref<Engine::TextWidget> textHaveCoin;
    Engine::Ref<Engine::TextWidget> textDescription;
    Texts textEffectsBefore;
    Texts textEffectsAfter;
    Engine::Ref<Engine::TextWidget> textSkillLevelBefore;
    Engine::Ref<Engine::TextWidget> textSkillLevelAfter;
    Engine::Ref<UIPopupInner> popup;

private:
    void init(const Member& member, std::uint64_t cost, std::uint64_t gold);
    static void breakLimitLevel(const std::shared_ptr<Member>& before, std::uint64_t cost, const OnYes& onYes);
};

}  // namespace Brevant::UI::MemberInfomation::BreakLimit
