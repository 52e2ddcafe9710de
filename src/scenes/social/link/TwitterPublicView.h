#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Social {

// The linked account as others would see it: its name and icon.
class TwitterPublicView : public UI::UIDialogView {
public:
    // An empty name leaves the text as it is.
    void SetName(const std::string& name);
    // Hides the icon, then fetches it; it shows only once a picture came.
    void SetIcon(const std::string& iconUrl);

    Engine::Ref<Engine::TextWidget> twitterName;
    Engine::Ref<Engine::ImageWidget> twitterIcon;
};

}  // namespace Brevant::Scenes::Social
