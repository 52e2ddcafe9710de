#pragma once

#include <cstdint>
#include <functional>

#include "player/Member.h"

namespace Brevant::UI::MemberInfomation {

// Another player's member for the information panel: asked of the server, then shown once the
// curtain's fade has come in over the screen, which the panel clears as it opens.
class OtherPlayersMember {
public:
    // onFaded has the member while it runs; a refused request or a member the client cannot show runs
    // onFailed alone.
    static void Fetch(std::int64_t userId, std::int32_t memberId,
                      std::function<void(const App::ClientData::Member&)> onFaded,
                      std::function<void()> onFailed = nullptr);
    // The member in the panel, without its buttons, the panel destroyed once it ends.
    static void Show(std::int64_t userId, std::int32_t memberId);
    // The same; onDone runs once when the panel has ended, or when no panel came.
    static void Show(std::int64_t userId, std::int32_t memberId, std::function<void()> onDone);
};

}  // namespace Brevant::UI::MemberInfomation
