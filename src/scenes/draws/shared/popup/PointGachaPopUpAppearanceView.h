#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextWidget.h"
#include "scenes/draws/shared/popup/ScrollListItemPointGachaAppear.h"
#include "ui/dialogs/UIDialogView.h"

namespace Brevant::Scenes::Gacha::Popup {

// The point rates popup's face: the count of grades, the grades' rows and the tabs between the rare and
// the normal grades.
class PointGachaPopUpAppearanceView : public UI::UIDialogView {
public:
    // The rows of `grades` in their order, in place of those shown.
    void SetUI(const std::vector<ScrollListItemPointGachaAppear::ClassData>& grades);

    Engine::Ref<Engine::TextWidget> totalNumText;
    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
    Engine::Ref<Engine::SceneObject> objTab;
};

}  // namespace Brevant::Scenes::Gacha::Popup
