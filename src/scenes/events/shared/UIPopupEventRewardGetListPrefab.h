#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/macaron/MacaronRewardGetRows.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::Events {

// One row of the macaron reward-get popup: the mission cleared, and what it gave with its count, as the
// card's face or the item's icon.
class UIPopupEventRewardGetListPrefab : public Engine::Component {
public:
    using ClassData = Macaron::RewardGetRow;

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textComment;
    Engine::Ref<Engine::TextWidget> textMission;
    Engine::Transform* transItemParent = nullptr;
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Transform* transCard = nullptr;
    Engine::Ref<UI::CardBasePrefab> cardBase;
};

}  // namespace Brevant::Scenes::Events
