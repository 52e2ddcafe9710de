#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"

namespace Brevant::Scenes::Menu {

// What a taken serial code gave: a card face for a card, an item icon for anything else, and the
// reward's name with its count.
class UIPopupCerealCodeGetView : public Engine::Component {
public:
    struct ClassData {
        std::int32_t CardMstId = 0;
        std::string CardName;
        std::int32_t CardNum = 0;
        std::int32_t ItemCategory = 0;
    };

    // Nothing is pictured for a reward of id 0, as when the answer listed none.
    void SetUI(const ClassData& data);

    Engine::Ref<Engine::Transform> transCard;
    Engine::Ref<Engine::TextWidget> textCardName;
};

}  // namespace Brevant::Scenes::Menu
