#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Friend::Search {

// The player's own id to copy and the field the other player's id is typed in.
class FriendIdSearchView : public UI::UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> MyUserId;
    Engine::Ref<Engine::TextField> SearchText;
};

}  // namespace Brevant::Scenes::Friend::Search
