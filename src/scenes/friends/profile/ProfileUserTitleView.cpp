/*
 * Fills whichever of the two text widgets is set; the progress text is written even for an owned
 * title, whose progress object is then switched off.
 */
#include "scenes/friends/profile/ProfileUserTitleView.h"

#include "engine/scene/SceneObject.h"

namespace Brevant::Scenes::Profile::ProfileUserTitle {

void ProfileUserTitleView::SetExplanation(const ProfileUserTitleModel::TiTleData& title) {
    if (explanation) {
        explanation->SetText(title.Explanation());
    }
    if (progress) {
        progress->SetText(title.Progress());
        progress->GetSceneObject()->SetActive(!title.IsGot());
    }
}

}  // namespace Brevant::Scenes::Profile::ProfileUserTitle
