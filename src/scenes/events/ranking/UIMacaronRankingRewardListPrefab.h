/*
 * Declares the component for one reward band together with the data it is drawn from; the template
 * wires the parts and SetUI fills them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"
#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"

namespace Engine {
class Transform;
}

namespace Brevant::UI {
class UIImageRootObject;
}

namespace Brevant::Scenes::Events::Ranking {

// One band of the macaron ranking's rewards: its ranks, what it pays, and the title it wins.
class UIMacaronRankingRewardListPrefab : public Engine::Component {
public:
    struct ClassData {
        // RankUp 4 and RankBottom 10 read as "4位 ~ 10位"; equal values still print as a range, such
        // as "1位 ~ 1位".
        std::int32_t RankUp = 0;
        std::int32_t RankBottom = 0;
        bool isNow = false;
        // 0: none.
        std::int32_t TitleId = 0;
        std::vector<UI::UIPopupScoreRewardListHighScoreItemPrefab::ClassData> itemListData;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textRanking;
    Engine::Ref<Engine::SceneObject> objNow;
    Engine::Ref<Engine::SceneObject> objNowBg;
    // Not owned: it points at the grid inside the band's own object.
    Engine::Transform* transItemGrid = nullptr;
    std::shared_ptr<Engine::Template> objItemPrefab;
    Engine::Ref<UI::UIImageRootObject> imageTitle;
};

}  // namespace Brevant::Scenes::Events::Ranking
