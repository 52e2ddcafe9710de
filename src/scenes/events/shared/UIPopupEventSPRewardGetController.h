#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/macaron/MacaronRewardGetRows.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::Scenes::Events {

// The popup of one extra reward, earned by clearing the fifth mission of a group: its name and count
// over the card's face or the item's icon.
class UIPopupEventSPRewardGetController : public Engine::Component {
public:
    using ClassData = Macaron::SpRewardGetRow;
    static constexpr const char* ContentPath = "Event/UIPopupEventSPRewardGet";

    // onFinish runs when the player closes it, also at once when the popup cannot open.
    static UIPopupEventSPRewardGetController* Open(const ClassData& viewData, std::function<void()> onFinish);

    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Transform* transCard = nullptr;
    Engine::Ref<UI::CardBasePrefab> cardBase;

private:
    void init(const ClassData& data);
};

}  // namespace Brevant::Scenes::Events
