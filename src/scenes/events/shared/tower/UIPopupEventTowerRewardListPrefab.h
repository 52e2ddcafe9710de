#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/list/ScrollListItemBase.h"

namespace Engine {
class Transform;
}

namespace Brevant::UI {
class CardBasePrefab;
class UIImageRootObject;
}  // namespace Brevant::UI

namespace Brevant::Scenes::PreGame::Event::Tower {

// A row of the tower's reward list: a threshold and what it pays, got, next to reach, the event draw's
// ticket, a title; or, outside the reward's display window, only its locked face.
class UIPopupEventTowerRewardListPrefab : public UI::ScrollListItemBase {
public:
    struct ClassData {
        std::int32_t EventPointNum = 0;
        std::int32_t RewardItemNum = 0;
        std::int32_t RewardItemId = 0;
        std::int64_t RewardCardId = 0;
        bool isCard = false;
        bool IsNow = false;     // the next reward to reach
        bool IsPickUp = false;  // the event draw's ticket
        bool IsGet = false;
        bool isLock = false;    // outside the reward's display window
        std::int32_t TitleId = 0;  // 0: no title
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textStarNum;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<Engine::ImageWidget> imageGetIcon;
    Engine::Ref<Engine::ImageWidget> imageNowIcon;
    Engine::Ref<Engine::ImageWidget> imageNowBg;
    Engine::Ref<Engine::ImageWidget> imagePickUpBg;
    Engine::Ref<UI::UIImageRootObject> imageTitle;
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Transform* transCard = nullptr;
    Engine::Ref<Engine::SceneObject> objOpen;
    Engine::Ref<Engine::SceneObject> objLock;
    Engine::Ref<UI::CardBasePrefab> cardBase;

    std::function<void(int number, UIPopupEventTowerRewardListPrefab& row)> OnUpdateNumber;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
