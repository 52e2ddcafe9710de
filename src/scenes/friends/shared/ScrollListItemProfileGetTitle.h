/*
 * Declares the list row that shows one model line and asks its owner for the contents through a
 * callback.
 */
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "scenes/friends/shared/ProfileGetTitleIcon.h"
#include "scenes/friends/shared/ProfileGetTitleModel.h"
#include "ui/list/ScrollListItemBase.h"

namespace Brevant::Scenes::Friends {

// A line of three earned titles.
class ScrollListItemProfileGetTitle : public UI::ScrollListItemBase {
public:
    void SetLine(const ProfileGetTitleModel::Line& line);

    Engine::Ref<ProfileGetTitleIcon> leftIcon;
    Engine::Ref<ProfileGetTitleIcon> centerIcon;
    Engine::Ref<ProfileGetTitleIcon> rightIcon;
    // The handler receives the row itself and fills it, as ProfileGetTitleController does by
    // passing the model's line to SetLine.
    std::function<void(int line, ScrollListItemProfileGetTitle& row)> OnUpdateNumber;
};

}  // namespace Brevant::Scenes::Friends
