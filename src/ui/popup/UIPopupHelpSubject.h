#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/TextWidget.h"
#include "ui/popup/PopUpAnimeParameter.h"
#include "ui/popup/UIPopupHelpContent.h"

namespace Brevant::UI {

// A subject page of the paged help: a heading that comes in each time the page is centred. It has
// nothing to load.
class UIPopupHelpSubject : public UIPopupHelpContent {
public:
    void Init(const PageData& data, std::function<void()> didLoad) override;
    void OnCenter() override;

    Engine::Ref<Engine::OpacityGroup> canvasGroup;
    Engine::Ref<PopUpAnimeParameter> parameter;
    Engine::Ref<Engine::TextWidget> txtSubject;
};

}  // namespace Brevant::UI
