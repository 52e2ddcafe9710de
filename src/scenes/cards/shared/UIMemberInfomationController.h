#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "player/Member.h"
#include "scenes/cards/shared/UIInfomationMainView.h"
#include "ui/controllers/UIController.h"

namespace Brevant::UI::MemberInfomation {

// The member information panel, drawn from its template over the screen, one at a time. So far it
// shows the member and tells whom it showed when the player closes it; whoever opened it destroys it.
class UIMemberInfomationController : public UIController<UITouchCheck::Context, UIInfomationMainView> {
public:
    static constexpr const char* Path = "Common/MemberInfomation/UIInfomationMain";
    static constexpr int Priority = 10;
    enum class Mode : std::int32_t { Normal = 0 };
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

    // The close button; EventOnEnd runs once with the member shown.
    void OnClickClose();

    const MemberPtr& Shown() const { return member; }
    bool ButtonsEnabled() const { return buttonsEnabled; }
    std::function<void(const MemberPtr&)> EventOnEnd;
    // Whether the member levelled up while the panel showed it; nothing on the panel raises a level yet.
    bool IsLvUp = false;

protected:
    void OnDestroy() override;

private:
    MemberPtr member;
    bool buttonsEnabled = false;
    bool closed = false;
};

}  // namespace Brevant::UI::MemberInfomation
