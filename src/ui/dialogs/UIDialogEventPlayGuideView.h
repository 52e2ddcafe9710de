#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "ui/dialogs/UIDialogTutorialPage.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/widgets/CenterOnChild.h"

namespace Brevant::UI {

class UIDialogEventPlayGuide;

// The pages of an event's play guide on a carousel, one picture each.
class UIDialogEventPlayGuideView : public UIDialogView {
public:
    // Nothing for no pages; otherwise one page each, centred on the first.
    void SetUI(const std::vector<UIDialogTutorialPage::ClassData>& records);
    // Next is off on the last page, which also shows the close button; Back is off on the first.
    void OnFinishedScroll();

    Engine::Ref<UIDialogEventPlayGuide> controller;
    Engine::Transform* transGrid = nullptr;
    std::shared_ptr<Engine::Template> pagePrefab;
    Engine::Ref<CenterOnChild> center;
    std::vector<UIDialogTutorialPage::ClassData> listData;
};

}  // namespace Brevant::UI
