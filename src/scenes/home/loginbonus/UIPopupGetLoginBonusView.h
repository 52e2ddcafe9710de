#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "storage/master/ItemMasters.h"
#include "ui/dialogs/UIDialogView.h"

namespace Engine {
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Home {

// Today's login reward: its name, quantity (the count text's template is its format) and picture, or
// the card's face.
class UIPopupGetLoginBonusView : public UI::UIDialogView {
public:
    // A member's name is not shown; neither is that of an item the master tables lack.
    static constexpr const char* PlaceholderName = "--- dummy ---";

    void SetUI(const Data::TypeMap::MasterData::LoginBonusRewardMst& reward);

    Engine::Ref<Engine::TextWidget> itemName;
    Engine::Ref<Engine::TextWidget> countText;
    Engine::Ref<UI::UIImageRootObject> image;
    Engine::Ref<Engine::Transform> transCard;
};

}  // namespace Brevant::Scenes::Home
