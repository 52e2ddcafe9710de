#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextWidget.h"

namespace Engine {
class Transform;
}

namespace Brevant::UI {

class CardBasePrefab;
class UIImageRootObject;

// One row of a reward list: the count and the name of one reward, with the item's picture or, for a
// card, its face (made on first use and refilled after).
class UIPopupScoreRewardListHighScoreItemPrefab : public Engine::Component {
public:
    struct ClassData {
        std::int32_t ItemNum = 0;
        std::int32_t ItemId = 0;
        // A card reward when above 0.
        std::int64_t CardId = 0;
        std::string ItemName;
    };

    void SetUI(const ClassData& data);
    // One row of the template a reward under the grid, in order; nothing without either.
    static void FillGrid(const std::shared_ptr<Engine::Template>& rowTemplate, Engine::Transform* grid,
                         const std::vector<ClassData>& rewards);

    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textItemNum;
    Engine::Ref<UIImageRootObject> imageItem;
    Engine::Transform* transCard = nullptr;
    Engine::Ref<CardBasePrefab> cardBase;

private:
    void showPicture(const ClassData& data);
};

}  // namespace Brevant::UI
