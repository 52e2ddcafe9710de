#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/home/popups/schedule/UIPopupScheduleLogic.h"

namespace Brevant::Scenes::Home {

// The schedule: the section of the seasons running now, then that of those to come; a list with no
// entry makes no section.
class UIPopupScheduleView : public Engine::Component {
public:
    void AddSection(const std::vector<UIPopupScheduleLogic::ClassData>& entries, UIPopupScheduleLogic::ScheduleType type);

    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
};

// Builds both schedule lists and shows them.
class UIPopupScheduleController : public Engine::Component {
public:
    void Init();

    Engine::Ref<UIPopupScheduleView> view;
};

}  // namespace Brevant::Scenes::Home
