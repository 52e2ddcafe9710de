#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI {

// The shop popup's paid and free jewel counts; the template hides them until the first count arrives.
class ShopView : public UIDialogView {
public:
    void SetGoldCount(std::uint64_t charge, std::uint64_t free);

    Engine::Ref<Engine::TextWidget> chargeText;
    Engine::Ref<Engine::TextWidget> freeText;
};

}  // namespace Brevant::UI
