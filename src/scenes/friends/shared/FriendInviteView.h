#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Friends {

// The invited player's id, shown while the player is asked whether to look that player up.
class FriendInviteView : public UI::UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> idText;
};

}  // namespace Brevant::Scenes::Friends
