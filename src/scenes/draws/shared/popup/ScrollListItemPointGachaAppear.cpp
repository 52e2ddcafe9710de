/*
 * Formats a point draw's grade, its items and its rate into the three texts of a row.
 */
#include "scenes/draws/shared/popup/ScrollListItemPointGachaAppear.h"

#include "foundation/extensions/IntExtension.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::Scenes::Gacha::Popup {

std::string ScrollListItemPointGachaAppear::RateText(std::int32_t rate) {
    // The third decimal is dropped, not rounded: 12345 gives "12.34%", and a rate of 5 gives
    // "0.00%".
    return Extensions::IntExtension::ToFixedCutDown(rate, PercentRatio, 2) + "%";
}

std::string ScrollListItemPointGachaAppear::ItemText(const std::vector<ClassItem>& items) {
    std::string text;
    for (const ClassItem& item : items) {
        // Text is empty only before the first item, as even a nameless item adds its "×" and
        // count.
        if (!text.empty()) {
            text += "\n";
        }
        text += item.ItemName + "×" + std::to_string(item.ItemNum);
    }
    return text;
}

void ScrollListItemPointGachaAppear::SetUI(const ClassData& data) {
    UI::SetTextIfPresent(textItemName, ItemText(data.itemList));
    UI::SetTextIfPresent(textGrade, data.Grade);
    UI::SetTextIfPresent(textRateValue, RateText(data.Rate));
}

}  // namespace Brevant::Scenes::Gacha::Popup
