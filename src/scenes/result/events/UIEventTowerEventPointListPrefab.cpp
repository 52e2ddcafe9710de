/*
 * Fills one row of the points list with a value, a count and an icon.
 */
#include "scenes/result/events/UIEventTowerEventPointListPrefab.h"

#include <string>

#include "scenes/result/PictureInto.h"
#include "scenes/result/events/EventResultText.h"

namespace Brevant::Scenes::GameResult {

void UIEventTowerEventPointListPrefab::SetUI(const ClassData& data) {
    // A zero count hides the row and leaves its widgets untouched. Nothing here switches it on
    // again; the caller does that first.
    if (data.PointNum == 0) {
        GetSceneObject()->SetActive(false);
        return;
    }
    if (textPoint) {
        textPoint->SetText(EventResultText::N0(data.Point) + "pt");
    }
    if (textPointNum) {
        textPointNum->SetText("<size=24>×</size>" + std::to_string(data.PointNum));
    }
    PictureInto(imageIcon, UI::TextureType::ItemIcon, data.ItemId);
}

}  // namespace Brevant::Scenes::GameResult
