/*
 * Spreads one grid line over the row's left, center and right icons, telling each its position in
 * the whole grid, and switches their toggle sounds together; an unset icon is skipped.
 */
#include "scenes/friends/profile/ScrollListItemProfileUserTitle.h"

namespace Brevant::Scenes::Profile::ProfileUserTitle {

void ScrollListItemProfileUserTitle::SetLine(const ProfileUserTitleModel::Line& cells, int line,
                                             const ProfileUserTitleIcon::OnSelected& onSelected) {
    const Engine::Ref<ProfileUserTitleIcon> icons[] = {leftIcon, centerIcon, rightIcon};
    for (int column = 0; column < ProfileUserTitleModel::ColumnNum; ++column) {
        if (const auto& icon = icons[column]) {
            icon->Init(cells[static_cast<std::size_t>(column)], line * ProfileUserTitleModel::ColumnNum + column,
                       onSelected);
        }
    }
}

void ScrollListItemProfileUserTitle::SetSoundEnabled(bool enabled) {
    for (const auto& icon : {leftIcon, centerIcon, rightIcon}) {
        if (icon && icon->toggleSound) {
            icon->toggleSound->SetEnableSe(enabled);
        }
    }
}

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
