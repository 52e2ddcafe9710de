#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/Member.h"

namespace Brevant::UI::MemberInfomation {

// The member information panel. So far what the pre-game asks of it: it opens for a member, one at a
// time, and tells whom it showed when it closes.
class UIMemberInfomationController : public Engine::Component {
public:
    static constexpr const char* Path = "Common/MemberInfomation/UIInfomationMain";
    static constexpr int Priority = 10;
    enum class Mode : std::int32_t { Normal = 0 };
    using MemberPtr = std::shared_ptr<App::ClientData::Member>;

    // None when a panel is open already. The draw data is not taken yet: no draw opens the panel so far.
    static UIMemberInfomationController* Create(MemberPtr member, bool buttonsEnabled, Mode mode, bool isNew);
    // For a member its owner keeps alive while the panel shows it (a team's member); none without one.
    static UIMemberInfomationController* Create(App::ClientData::Member* member, bool buttonsEnabled, Mode mode,
                                                bool isNew);
    // The panel that is open, none when all have closed.
    static UIMemberInfomationController* Current();

    // Closes the panel; EventOnEnd runs once with the member shown.
    void Close();

    const MemberPtr& Shown() const { return member; }
    bool ButtonsEnabled() const { return buttonsEnabled; }
    std::function<void(const MemberPtr&)> EventOnEnd;

private:
    MemberPtr member;
    bool buttonsEnabled = false;
    bool closed = false;
};

}  // namespace Brevant::UI::MemberInfomation
