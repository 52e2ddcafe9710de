#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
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

// A row of the tower's point reward popup: one reward a play reached, with its threshold, its count and
// the item's picture or, for a card, the card's face and name.
class UIPopupEventPointRewardGetListPrefab : public UI::ScrollListItemBase {
public:
    struct ClassData {
        std::int32_t EventPoint = 0;  // the threshold reached
        std::int32_t RewardItemNum = 0;
        std::int32_t RewardItemId = 0;  // item rewards
        bool isCard = false;
        std::int32_t RewardCardId = 0;  // card rewards
        std::string EvenItemName;       // item rewards; empty otherwise
        bool IsGet = false;
        bool isNow = false;
    };

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textPointNum;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<Engine::ImageWidget> imageGetIcon;
    Engine::Ref<Engine::ImageWidget> imageNowIcon;
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Transform* transCard = nullptr;
    Engine::Ref<UI::CardBasePrefab> cardBase;

    // Fills the row with the entry of its number each time the list shows it there.
    std::function<void(int number, UIPopupEventPointRewardGetListPrefab& row)> OnUpdateNumber;
};

}  // namespace Brevant::Scenes::PreGame::Event::Tower
