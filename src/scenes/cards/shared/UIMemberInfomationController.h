#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "player/Member.h"
#include "scenes/cards/shared/UIInfomationMainView.h"
#include "scenes/cards/shared/UIMemberInfomationLogic.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::MemberInfomation {

// The member information panel, drawn from its template over the screen, one at a time. With buttons
// allowed it levels the member with tickets or breaks its cap, and keeps the member as it has grown;
// its close tells whom it showed last, and whoever opened it destroys it.
class UIMemberInfomationController : public UIController<UITouchCheck::Context, UIInfomationMainView> {
public:
    static constexpr const char* Path = "Common/MemberInfomation/UIInfomationMain";
    // Over Home's and team editing's pages (5), under the popups the panel opens.
    static constexpr int Priority = 10;
    using Mode = UIMemberInfomationLogic::Mode;
    using MemberPtr = std::shared_ptr<App::ClientData::Member>;

    // None when a panel is open already or its template is missing. It clears the curtain's fade that
    // the caller may have run before. The draw data is not taken yet: no draw opens the panel so far.
    static UIMemberInfomationController* Create(MemberPtr member, bool buttonsEnabled, Mode mode, bool isNew);
    // For a member its owner keeps alive while the panel shows it (a team's member); none without one.
    static UIMemberInfomationController* Create(App::ClientData::Member* member, bool buttonsEnabled, Mode mode,
                                                bool isNew);
    // Another player's member, whose copy the panel keeps: without buttons, destroyed once it ends.
    static UIMemberInfomationController* OpenOthers(const App::ClientData::Member& member);
    // The panel that is open, none when all have closed.
    static UIMemberInfomationController* Current();

    // The close button; EventOnEnd runs once with the member shown. Nothing while the center skill's
    // confirm or result is up.
    void OnClickClose();
    // The level-up by tickets and the cap break, each handing the grown member back to the panel.
    void OnClickStrength();
    void OnClickBreakLimitLevel();
    // The center skill's confirm; the close is held off until the confirm or its result has ended.
    void OnClickLevelUpCenterSkill();

    const MemberPtr& Shown() const { return logic->Member(); }
    bool ButtonsEnabled() const { return logic->ButtonEnable(); }
    const std::shared_ptr<UIMemberInfomationLogic>& Logic() const { return logic; }
    std::function<void(const MemberPtr&)> EventOnEnd;
    // Whether a ticket level-up or a cap break took while the panel showed the member.
    bool IsLvUp = false;
    bool IsSkillLvUpOpen() const { return isSkillLvUpOpen; }

protected:
    void OnDestroy() override;

private:
    void onClickPopupBreakLimitLevelYes(MemberPtr grown);

    std::shared_ptr<UIMemberInfomationLogic> logic;
    bool closed = false;
    bool isSkillLvUpOpen = false;
};

}  // namespace Brevant::UI::MemberInfomation
