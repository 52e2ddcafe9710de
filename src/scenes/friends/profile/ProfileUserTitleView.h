#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "scenes/friends/profile/ProfileUserTitleModel.h"
#include "scenes/friends/profile/ScrollListItemProfileUserTitle.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/list/CommonUIList.h"

namespace Brevant::Scenes::Profile::ProfileUserTitle {

// The title selection's face: the grid, the explanation and progress of the title under the cursor,
// and the owned-only switch.
class ProfileUserTitleView : public UI::UIDialogView {
public:
    // The progress line shows while the title is not owned.
    void SetExplanation(const ProfileUserTitleModel::TiTleData& title);

    Engine::Ref<Engine::TextWidget> explanation;
    Engine::Ref<Engine::TextWidget> progress;
    Engine::Ref<UI::CommonUIList> commonUIList;
    Engine::Ref<Engine::ToggleWidget> gotTitleToggle;
    std::vector<Engine::Ref<ScrollListItemProfileUserTitle>> lists;
};

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
