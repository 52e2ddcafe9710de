#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Friend::Search {

// The search menu's three ways: by id, through the linked account, and the invitation.
class FriendSearchTopView : public UI::UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> idSearchText;
    Engine::Ref<Engine::TextWidget> twitterSearchText;
    Engine::Ref<Engine::TextWidget> inviteText;
    Engine::Ref<UI::UIButton> btnInvite;
};

}  // namespace Brevant::Scenes::Friend::Search
