#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "storage/master/ItemMasters.h"

namespace Brevant::Scenes::GameResult {

// One reward of a tower step cleared in the play: an item with its icon, or a card with its face.
class UIPopupTowerClearRewardListPrefab : public Engine::Component {
public:
    struct ClassData {
        std::optional<Data::TypeMap::MasterData::ItemMst> itemMst;
        std::int32_t itemNum = 0;
        std::int32_t CardMstId = 0;
        bool isCard = false;
        std::int32_t TargetNo = 0;
        std::string comment;
        std::shared_ptr<Engine::Sprite> spriteIcon;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<Engine::TextWidget> textTaraget;
    Engine::Ref<Engine::ImageWidget> imageItem;
    Engine::Ref<Engine::ImageWidget> imageStep;
    Engine::Ref<Engine::SceneObject> transCard;
};

}  // namespace Brevant::Scenes::GameResult
