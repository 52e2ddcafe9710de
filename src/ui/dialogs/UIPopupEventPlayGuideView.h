#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::UI {

// The view of a how-to-play guide: one picture and its text.
class UIPopupEventPlayGuideView : public UIDialogView {
public:
    void SetImage(std::shared_ptr<Engine::Sprite> sprite);
    void SetText(std::string_view msg);

    Engine::Ref<Engine::ImageWidget> mainImage;
    Engine::Ref<Engine::TextWidget> message;
};

}  // namespace Brevant::UI
