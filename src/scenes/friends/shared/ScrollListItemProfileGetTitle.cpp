/*
 * Spreads a model line over the row's three icons from left to right, skipping unset icons and
 * passing null on for an empty cell.
 */
#include "scenes/friends/shared/ScrollListItemProfileGetTitle.h"

namespace Brevant::Scenes::Friends {

void ScrollListItemProfileGetTitle::SetLine(const ProfileGetTitleModel::Line& line) {
    const Engine::Ref<ProfileGetTitleIcon> icons[] = {leftIcon, centerIcon, rightIcon};
    for (std::size_t column = 0; column < line.size(); ++column) {
        if (icons[column]) {
            icons[column]->Init(line[column]);
        }
    }
}

}  // namespace Brevant::Scenes::Friends
