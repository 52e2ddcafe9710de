#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "player/Member.h"

namespace Brevant::Scenes::Cards {

// What a member's level-ups unlock, told after the levels were gained: new faces at levels 20, 30 and
// 40, new voices at 5, 10 and 15. The lists run parallel; a member without a before-copy is skipped.
class UIPopupMemberLvUpController {
public:
    using MemberList = std::vector<std::shared_ptr<App::ClientData::Member>>;
    using Action = std::function<void()>;

    // The faces in an OK dialog, then the voices; onFinished once both are told or had nothing.
    static void CheckNewFace(const MemberList& before, const MemberList& after, Action onFinished);
    static void CheckNewVoice(const MemberList& before, const MemberList& after, Action onFinished);
};

}  // namespace Brevant::Scenes::Cards
