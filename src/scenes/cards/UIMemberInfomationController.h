#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "player/Member.h"

namespace Brevant::Scenes::Cards {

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

    // Closes the panel; EventOnEnd runs once with the member shown.
    void Close();

    const MemberPtr& Shown() const { return member; }
    bool ButtonsEnabled() const { return buttonsEnabled; }
    std::function<void(const MemberPtr&)> EventOnEnd;

private:
    MemberPtr member;
    bool buttonsEnabled = false;
};

}  // namespace Brevant::Scenes::Cards
