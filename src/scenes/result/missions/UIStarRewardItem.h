#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"
#include "storage/master/ItemMasters.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::GameResult::StarReward {

// One reward line of the star reward page: an item's icon, or a member's full figure over its
// costume, and the count.
class UIStarRewardItem : public Engine::Component {
public:
    void Init(const Data::TypeMap::MasterData::RewardMst& row);

    Engine::Ref<UI::UIImageRootObject> itemImage;
    Engine::Ref<UI::UIImageRootObject> costumeBg;
    Engine::Ref<Engine::TextWidget> itemValue;
};

}  // namespace Brevant::Scenes::GameResult::StarReward
