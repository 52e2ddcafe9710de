#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Gacha::Popup {

// The jewel confirm popup's face: the jewels one play needs, the jewels held, and how the paid and the
// free jewels change, each block shown only when its kind changes.
class GachaPopUpBuyConfirmJewelView : public UI::UIDialogView {
public:
    void SetNeed(std::uint64_t need);
    // Held in total; each kind's before and after.
    void SetJewels(std::uint64_t held, std::uint64_t paidBefore, std::uint64_t paidAfter, std::uint64_t freeBefore,
                   std::uint64_t freeAfter);

    Engine::Ref<Engine::TextWidget> textNeedValue;
    Engine::Ref<Engine::TextWidget> textHoldValue;
    Engine::Ref<Engine::SceneObject> rootPaid;
    Engine::Ref<Engine::TextWidget> textBeforeJewelValue;
    Engine::Ref<Engine::TextWidget> textAfterJewelValue;
    Engine::Ref<Engine::SceneObject> rootFree;
    Engine::Ref<Engine::TextWidget> textBeforeFreeJewelValue;
    Engine::Ref<Engine::TextWidget> textAfterFreeJewelValue;
    std::uint64_t needJewel = 0;
};

}  // namespace Brevant::Scenes::Gacha::Popup
