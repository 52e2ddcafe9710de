#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"

namespace Engine {
class Sprite;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::PreGame::Event::Tower {

// One step target of the clear-target popup: the step's icon and number, its goal, what it pays and
// whether it is cleared.
class UIPopupEventTowerClearTargetListPrefab : public Engine::Component {
public:
    struct ClassData {
        std::shared_ptr<Engine::Sprite> EventProgressIcon;
        std::int32_t TargetNo = 0;
        std::string Description;
        std::int32_t ItemId = 0;
        std::int32_t itemNum = 0;
        std::int64_t CardMstId = 0;  // 0 or less: none
        bool isCard = false;
        bool IsGet = false;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::ImageWidget> imageEventIcon;
    Engine::Ref<Engine::TextWidget> textDescription;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<Engine::TextWidget> textSign;
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Ref<Engine::ImageWidget> imageGetIcon;
    Engine::Transform* transCard = nullptr;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
