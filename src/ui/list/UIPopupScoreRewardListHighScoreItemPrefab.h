#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::UI {

// One row of a reward list: the count and the name of one reward. Its icon or card face is not drawn
// yet.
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

    Engine::Ref<Engine::TextWidget> textItemName;
    Engine::Ref<Engine::TextWidget> textItemNum;
};

}  // namespace Brevant::UI
