#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "scenes/friends/profile/ProfileUserTitleIcon.h"
#include "ui/list/ScrollListItemBase.h"

namespace Brevant::Scenes::Profile::ProfileUserTitle {

// A line of three title cells.
class ScrollListItemProfileUserTitle : public UI::ScrollListItemBase {
public:
    // The cells of the line, at positions line × 3 to line × 3 + 2; the toggle sounds on or off.
    void SetLine(const ProfileUserTitleModel::Line& cells, int line, const ProfileUserTitleIcon::OnSelected& onSelected);
    void SetSoundEnabled(bool enabled);

    Engine::Ref<ProfileUserTitleIcon> leftIcon;
    Engine::Ref<ProfileUserTitleIcon> centerIcon;
    Engine::Ref<ProfileUserTitleIcon> rightIcon;
    std::function<void(int line, ScrollListItemProfileUserTitle& row)> OnUpdateNumber;
};

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
