#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Brevant::App::PreGame {

// One area of the area reward popup: its number and mission range, its reward, and whether it is the
// area in focus and whether its reward has been earned.
class UIPopupMissionAreaClearListPrefab : public Engine::Component {
public:
    struct ItemData {
        std::int32_t ItemId = 0;
        std::int32_t ItemNum = 0;
        std::string ItemName;
    };
    struct ClassData {
        std::int32_t Area = 0;
        bool isNow = false;
        bool isGet = false;
        bool isTutorial = false;
        bool isCard = false;
        // None when the area's reward row is missing: the row then shows no reward.
        std::optional<ItemData> itemData;
    };

    // "(ミッション1~20)"; the tutorial stage counts its areas in fives.
    static std::string AreaSpan(std::int32_t area, bool isTutorial);

    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textArea;
    Engine::Ref<Engine::TextWidget> textAreaSpan;
    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<UI::UIImageRootObject> imageItem;
    Engine::Ref<Engine::Transform> transCard;
    Engine::Ref<Engine::ImageWidget> imageNow;
    Engine::Ref<Engine::ImageWidget> imageGet;

private:
    void showReward(const ClassData& data);

    Engine::Ref<UI::CardBasePrefab> cardFace;
};

}  // namespace Brevant::App::PreGame
