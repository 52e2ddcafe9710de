#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "storage/master/ItemMasters.h"

namespace Engine {
class Sprite;
}

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::PreGame::Event::Tower {

// The total reward popup's contents: the paid item, the event item's name, the steps cleared over all
// areas and each area's step icon with its count.
class UIPopupEventTowerTotalRewardGetView : public Engine::Component {
public:
    struct ClassData {
        Data::TypeMap::MasterData::ItemMst itemMst;
        std::int32_t itemNum = 0;
        std::int32_t totalStepNum = 0;
        std::vector<std::int32_t> areaStepNum;
        std::string KomaName;
        // Filled by the popup from the tower missions' small step icons.
        std::vector<std::shared_ptr<Engine::Sprite>> spriteStepIcon;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textTotalNum;
    Engine::Ref<Engine::TextWidget> textItemNameAll;
    std::vector<Engine::Ref<Engine::TextWidget>> textAreaNum;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageAreaIcon;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
