/*
 * Creates a row object for each entry, sets the banner and then scrolls the list by the area in
 * focus. The rows' data comes ready from the controller; without a row template the banner and the
 * scroll position are still set.
 */
#include "scenes/pregame/field/UIPopupMissionAreaClearView.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Brevant::App::PreGame {

float UIPopupMissionAreaClearView::ScrollPositionFor(std::int32_t areaId, std::size_t rowCount,
                                                     std::int32_t shownRows) {
    const auto count = static_cast<std::int32_t>(rowCount);
    // Ten rows with four shown leave six steps of 1/6: area 4 gives 0.5, area 9 gives 8/6 and is
    // held at 1. When the rows fit, f is 1, which avoids dividing by 0.
    const float f = count > shownRows ? 1.0f / static_cast<float>(count - shownRows) : 1.0f;
    // An area past the rows that fit, or a first area, would ask for a position off the list's ends.
    return std::clamp(static_cast<float>(areaId - 1) * f, 0.0f, 1.0f);
}

void UIPopupMissionAreaClearView::SetUI(const std::vector<RowData>& rows, std::int32_t bannerId,
                                        std::int32_t areaId) {
    rowList.clear();
    if (objListPrefab) {
        for (const RowData& data : rows) {
            Engine::SceneObject* made = objListPrefab->Instantiate(transGrid.Get());
            if (auto* row = made->GetComponent<UIPopupMissionAreaClearListPrefab>()) {
                row->SetUI(data);
                rowList.emplace_back(row);
            }
        }
    }
    if (imageBanner) {
        imageBanner->ReplaceTexture(UI::TextureType::MissionAreaCompBanner, bannerId);
    }
    if (scrollRect) {
        const float p = ScrollPositionFor(areaId, rows.size(), showInListObjCount);
        scrollRect->SetNormalizedPosition({p, p});
    }
}

}  // namespace Brevant::App::PreGame
