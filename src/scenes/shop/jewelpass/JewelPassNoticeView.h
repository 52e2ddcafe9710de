#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Shop {

// The notice before a pass order: its line-broken comment.
class JewelPassNoticeView : public UI::UIDialogView {
public:
    Engine::Ref<Engine::TextWidget> comment;
};

}  // namespace Brevant::Scenes::Shop
