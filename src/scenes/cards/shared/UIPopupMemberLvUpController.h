#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "player/Member.h"
#include "player/TicketLevelUpStats.h"
#include "scenes/cards/shared/UIMemberInfomationLogic.h"
#include "scenes/cards/shared/UIPopupMemberLvUpView.h"

namespace Brevant::Scenes::Cards {

// The level-up by tickets: a yes/no frame that previews the chosen tickets and, on Yes, spends them and
// stays open on the grown member with none chosen. Also what a member's level-ups unlock, told after
// the levels were gained: new faces at levels 20, 30 and 40, new voices at 5, 10 and 15.
class UIPopupMemberLvUpController : public Engine::Component {
public:
    using MemberList = std::vector<std::shared_ptr<App::ClientData::Member>>;
    using Action = std::function<void()>;
    using Logic = UI::MemberInfomation::UIMemberInfomationLogic;
    using ActionUpdate = std::function<void(std::shared_ptr<App::ClientData::Member> grown)>;

    static constexpr const char* Path = "Common/MemberInfomation/UIPopupMemberLvUp";
    static constexpr const char* TitleKey = "UnitEdit_0036";

    // None, with a warning, without the template or the popup layer. actionYes hears each grown member;
    // it replaces the one of the popup opened before.
    static UIPopupMemberLvUpController* Create(std::shared_ptr<Logic> logic, ActionUpdate actionYes);

    // The faces in an OK dialog, then the voices; onFinished once both are told or had nothing. The
    // lists run parallel; a member without a before-copy is skipped.
    static void CheckNewFace(const MemberList& before, const MemberList& after, Action onFinished);
    static void CheckNewVoice(const MemberList& before, const MemberList& after, Action onFinished);

    void UpdateLevelUpInfo(std::int32_t ticketCount);
    void OnClickAddTicket(std::int32_t ticketCount) { UpdateLevelUpInfo(ticketCount); }
    void OnClickMinusTicket(std::int32_t ticketCount);
    // The frame's Yes: spends the chosen tickets.
    void OnClickOK();

    const std::shared_ptr<Logic>& GetLogic() const { return logic; }

    Engine::Ref<UIPopupMemberLvUpView> view;
    // After every answered level-up request.
    Engine::Signal<> ActionLevelUp;

protected:
    void OnDestroy() override;

private:
    void init(std::shared_ptr<Logic> shown);
    void onLevelUp(const App::ClientData::Member& before, const Logic::MemberLevelUpRes& answer);

    static ActionUpdate& actionUpdate();

    std::shared_ptr<Logic> logic;
    App::ClientData::TicketLevelUpStats defaultStatus{0, 0, 0, 0, 0, 0, 0, 0};
};

}  // namespace Brevant::Scenes::Cards
