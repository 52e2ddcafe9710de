#pragma once

#include "engine/core/Ref.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::Friends {

// The titles-acquired popup's face: the list of earned titles over the button to the own profile.
class ProfileGetTitleView : public UI::UIDialogView {
public:
    Engine::Ref<UI::CommonUIList> commonUIList;
};

}  // namespace Brevant::Scenes::Friends
