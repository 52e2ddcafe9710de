#include "ui/list/UIPopupScoreRewardListHighScoreItemPrefab.h"

namespace Brevant::UI {

void UIPopupScoreRewardListHighScoreItemPrefab::SetUI(const ClassData& data) {
    if (textItemNum) {
        textItemNum->SetText("×" + std::to_string(data.ItemNum));
    }
    if (textItemName) {
        textItemName->SetText(data.ItemName);
    }
}

}  // namespace Brevant::UI
