#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionListPrefab.h"

namespace Brevant::Scenes::Home {

// The rewards one collected daily mission sent to the present box, an icon a line, in a close-only frame.
class UIPopupDailyMissionGetConfirmController : public Engine::Component {
public:
    static constexpr const char* PrefabPath = "Home/UIPopupDailyMissionGetConfirm";

    // None, with a warning, when the contents cannot be used.
    static UIPopupDailyMissionGetConfirmController* Create(
        const std::vector<UIPopupDailyMissionListPrefab::ClassDataItem>& items);

    Engine::Ref<Engine::Transform> transGridItem;
};

}  // namespace Brevant::Scenes::Home
