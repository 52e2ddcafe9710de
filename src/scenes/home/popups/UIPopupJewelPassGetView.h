#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Home {

// The jewels a subscription pass's ticket granted: the jewel's picture and their number.
class UIPopupJewelPassGetView : public UI::UIDialogView {
public:
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Ref<Engine::TextWidget> textItemNum;
};

}  // namespace Brevant::Scenes::Home
