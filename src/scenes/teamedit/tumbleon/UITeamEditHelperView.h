#pragma once

#include "engine/scene/Component.h"
#include "player/Member.h"

namespace Brevant::Scenes::TeamEdit {

// The lent-member tab's own view. The tab shows the lent member in the member panel; this view has nothing
// of its own to draw yet, so its operations change nothing.
class UITeamEditHelperView : public Engine::Component {
public:
    void Init() {}
    void SetMember(const App::ClientData::Member*, bool /*withJump*/) {}
    void EnableTouch(bool /*isEnable*/) {}
    void ScrollStart() {}
};

}  // namespace Brevant::Scenes::TeamEdit
