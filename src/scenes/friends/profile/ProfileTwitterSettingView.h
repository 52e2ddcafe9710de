#pragma once

#include "engine/core/Ref.h"
#include "engine/widgets/ToggleWidget.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Profile::ProfileTwitterSetting {

// The two choices of who sees the linked account, one of them on.
class ProfileTwitterSettingView : public UI::UIDialogView {
public:
    // Sets the choice without telling anyone, so opening sends nothing.
    void ShowVisibility(bool isPublic);

    Engine::Ref<Engine::ToggleWidget> publicToggle;
    Engine::Ref<Engine::ToggleWidget> privateToggle;
};

}  // namespace Brevant::Scenes::Profile::ProfileTwitterSetting
