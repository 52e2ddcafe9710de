#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "ui/controllers/UIPopupBaseView.h"

namespace Brevant::Scenes::Home {

// The rank the player reached in a finished event's ranking.
class UIPopupEventRankingRewardView : public UI::UIPopupBaseView {
public:
    Engine::Ref<Engine::TextWidget> ranking;
};

}  // namespace Brevant::Scenes::Home
