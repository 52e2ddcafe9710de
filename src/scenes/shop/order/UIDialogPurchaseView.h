#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI::Dialog {

// The result of a purchase: the paid and free jewels before and after it, and the bonus line.
class UIDialogPurchaseView : public UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> prevChargeText;
    Engine::Ref<Engine::TextWidget> nextChargeText;
    Engine::Ref<Engine::TextWidget> prevFreeText;
    Engine::Ref<Engine::TextWidget> nextFreeText;
    Engine::Ref<Engine::SceneObject> hasBonusText;
};

}  // namespace Brevant::UI::Dialog
