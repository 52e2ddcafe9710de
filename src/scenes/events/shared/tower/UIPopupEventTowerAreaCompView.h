#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::PreGame::Event::Tower {

// The area-complete popup's contents: the item paid for the area and, after a normal area, the note
// that its hard missions were added.
class UIPopupEventTowerAreaCompView : public Engine::Component {
public:
    // From the tower play record's stage.
    struct ClassData {
        std::int32_t ItemNum = 0;
        std::int32_t ItemMstId = 0;
        std::string ItemName;
    };

    void SetUI(const ClassData& data, bool isOpenHard);

    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Ref<Engine::TextWidget> textAddMission;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
