#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/controllers/UIPopupBaseView.h"

namespace Brevant::Scenes::Home {

// How many players took the player's member as their helper, and the gold it earned.
class UIPpoupHelperRewardView : public UI::UIPopupBaseView {
public:
    Engine::Ref<Engine::TextWidget> helperCountText;
    Engine::Ref<Engine::TextWidget> goldValue;
};

}  // namespace Brevant::Scenes::Home
