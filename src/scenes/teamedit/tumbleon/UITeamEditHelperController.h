/*
 * Hands four calls, arguments unchanged, to a single view component held by reference, and skips
 * the call while that reference is empty.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "scenes/teamedit/tumbleon/UITeamEditHelperView.h"

namespace Brevant::Scenes::TeamEdit {

// The lent-member tab: passes its calls on to its view.
class UITeamEditHelperController : public Engine::Component {
public:
    void Init() {
        if (view) {
            view->Init();
        }
    }
    void SetMember(const App::ClientData::Member* member, bool withJump) {
        if (view) {
            view->SetMember(member, withJump);
        }
    }
    void EnableTouch(bool isEnable) {
        if (view) {
            view->EnableTouch(isEnable);
        }
    }
    void ScrollStart() {
        if (view) {
            view->ScrollStart();
        }
    }

    // Assigned from outside; an empty reference is a valid state here, since each call above tests
    // it first.
    Engine::Ref<UITeamEditHelperView> view;
};

}  // namespace Brevant::Scenes::TeamEdit
