#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class SceneObject;
class TextWidget;
}  // namespace Engine

namespace Brevant::Scenes::Cards {

// The card box purchase's confirmation: the jewels needed and held, the free and the paid balance before
// and after, each shown only when the purchase changes it, and the box size before and after; every
// number grouped in thousands.
class UIPopupCardMaxLimitterConfirmationView : public Engine::Component {
public:
    struct ClassData {
        std::int32_t JewelNeed = 0;
        std::int32_t CardBefore = 0;
        std::int32_t CardAfter = 0;
    };

    // The balances are the player's now, and after them the estimate of spending JewelNeed.
    void SetUI(const ClassData& data);

    Engine::Ref<Engine::TextWidget> textNeedJewel;
    Engine::Ref<Engine::TextWidget> textHaveJewel;
    Engine::Ref<Engine::SceneObject> freeRoot;
    Engine::Ref<Engine::TextWidget> textFreeBefore;
    Engine::Ref<Engine::TextWidget> textFeeAfter;
    Engine::Ref<Engine::SceneObject> chargeRoot;
    Engine::Ref<Engine::TextWidget> textChargeBefore;
    Engine::Ref<Engine::TextWidget> textChargeAfter;
    Engine::Ref<Engine::TextWidget> textCardBefore;
    Engine::Ref<Engine::TextWidget> textCardAfter;
};

}  // namespace Brevant::Scenes::Cards
