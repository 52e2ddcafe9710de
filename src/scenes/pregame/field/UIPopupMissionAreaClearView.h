#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollArea.h"
#include "scenes/pregame/field/UIPopupMissionAreaClearListPrefab.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::App::PreGame {

// The area reward popup's contents: the banner of the area in focus and one row per area of the stage.
class UIPopupMissionAreaClearView : public UI::UIDialogView {
public:
    using RowData = UIPopupMissionAreaClearListPrefab::ClassData;

    void SetUI(const std::vector<RowData>& rows, std::int32_t bannerId, std::int32_t areaId);
    // The list's scroll position for the area, held within 0 to 1.
    static float ScrollPositionFor(std::int32_t areaId, std::size_t rowCount, std::int32_t shownRows);

    Engine::Ref<UI::UIImageRootObject> imageBanner;
    Engine::Ref<Engine::Transform> transGrid;
    std::shared_ptr<Engine::Template> objListPrefab;
    std::int32_t showInListObjCount = 4;
    Engine::Ref<Engine::ScrollArea> scrollRect;
    std::vector<Engine::Ref<UIPopupMissionAreaClearListPrefab>> rowList;
};

}  // namespace Brevant::App::PreGame
