/*
 * Fills one item row with the name, the count and the icon texture chosen by the item's id.
 */
#include "scenes/result/missions/UIMissionMusicTresureItemPrefab.h"

#include "foundation/extensions/LongExtension.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::GameResult {

void UIMissionMusicTresureItemPrefab::SetUI(const ClassData& row) {
    SetTextIfPresent(textItem, row.ItemName);
    // Only the multiplication sign stands inside the size tag, so the number after it keeps the
    // text's own size.
    SetTextIfPresent(textItemNum, " <size=22>×</size> " + Extensions::LongExtension::ToCammaSeparated(
                                                              static_cast<std::int64_t>(row.ItemNum)));
    if (icon) {
        icon->ReplaceTexture(TextureType::ItemIcon, row.ItemMstId);
    }
}

}  // namespace Brevant::UI::GameResult
