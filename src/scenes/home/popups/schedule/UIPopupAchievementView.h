#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "scenes/home/popups/schedule/UIPopupAchievementLogic.h"

namespace Brevant::Scenes::Home {

// The achievement list: a row for each stage with some mission cleared.
class UIPopupAchievementView : public Engine::Component {
public:
    void SetUI(const std::vector<UIPopupAchievementLogic::ClassData>& list);

    Engine::Ref<Engine::Transform> transGird;
    std::shared_ptr<Engine::Template> objListPrefab;
};

// Builds the achievement list from the player's stages and shows it.
class UIPopupAchievementController : public Engine::Component {
public:
    void Init();

    Engine::Ref<UIPopupAchievementView> view;
};

}  // namespace Brevant::Scenes::Home
