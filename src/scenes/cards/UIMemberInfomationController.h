#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/Member.h"

namespace Brevant::UI::MemberInfomation {

// The member information panel. So far the least the screens that open it rely on: one panel at a
// time, and the end callback with the member shown when it closes.
class UIMemberInfomationController : public Engine::Component {
public:
    using Member = App::ClientData::Member;
    enum class Mode : int { Normal = 0 };
    static constexpr const char* PanelName = "Common/MemberInfomation/UIInfomationMain";

    // None while a panel is open, or without a member.
    static UIMemberInfomationController* Create(Member* member, bool isButtonEnabled, Mode mode, bool isNew);
    static UIMemberInfomationController* Current();

    // Ends the panel: EventOnEnd hears the member, then the panel's object goes.
    void Close();

    std::function<void(Member*)> EventOnEnd;
    Member* Shown() const { return member; }

private:
    Member* member = nullptr;
};

}  // namespace Brevant::UI::MemberInfomation
