#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::HeartShop {

// The exchange confirmation's face: the price, the jewels held, and the free and the paid jewels before
// and after, each area shown only when its kind changes. Free jewels are spent first.
class UIPopupHeartShopConfirmView : public UI::UIDialogView {
public:
    void SetUI(std::int32_t price);

    Engine::Ref<Engine::TextWidget> requireText;
    Engine::Ref<Engine::TextWidget> pocketMoneyText;
    Engine::Ref<Engine::TextWidget> prevFreeText;
    Engine::Ref<Engine::TextWidget> nextFreeText;
    Engine::Ref<Engine::TextWidget> prevChargeText;
    Engine::Ref<Engine::TextWidget> nextChargeText;
    Engine::Ref<Engine::SceneObject> freeRoot;
    Engine::Ref<Engine::SceneObject> chargeRoot;
};

}  // namespace Brevant::Scenes::HeartShop
