#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::Gacha::Popup {

// The member rates popup's face: how many members can come out, over the recycling list of every
// member of the draw.
class GachaPopUpAppearView : public UI::UIDialogView {
public:
    Engine::Ref<UI::CommonUIList> commonUIList;
    Engine::Ref<Engine::TextWidget> totalNumText;
};

}  // namespace Brevant::Scenes::Gacha::Popup
