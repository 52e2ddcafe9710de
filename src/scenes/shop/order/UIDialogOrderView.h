#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI::Dialog {

// The order dialog: its question, the place of the product's row and the row's template.
class UIDialogOrderView : public UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> mainMessage;
    Engine::Ref<Engine::Transform> rootObject;
    std::shared_ptr<Engine::Template> content;
};

}  // namespace Brevant::UI::Dialog
