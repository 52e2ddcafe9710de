/*
 * Declares the high-score row and the data it is filled from; the row template sets the
 * references, and SetUI then makes the item rows.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"

namespace Brevant::App::PreGame {

// One score of the high-score ladder with every reward that score pays, one item row each.
class UIPopupScoreRewardListHighScorePrefab : public Engine::Component {
public:
    using ItemData = UI::UIPopupScoreRewardListHighScoreItemPrefab::ClassData;
    struct ClassData {
        // Narrower than the weekly row's 64-bit score, so SetUI widens it before formatting.
        std::uint32_t Score = 0;
        bool isNow = false;
        // An empty list leaves a row with its score and marks alone.
        std::vector<ItemData> itemListData;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textScore;
    Engine::Ref<Engine::SceneObject> objNow;
    Engine::Ref<Engine::SceneObject> objNowBg;
    Engine::Ref<Engine::Transform> transItemGrid;
    // Held in common by the rows of one row template.
    std::shared_ptr<Engine::Template> objItemPrefab;
};

}  // namespace Brevant::App::PreGame
