/*
 * Puts the account name and icon into the panel; the name is set at once, while the icon comes
 * later through a fetch run as a routine of this view.
 */
#include "scenes/social/link/TwitterPublicView.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "ui/picture/WebPicture.h"

namespace Brevant::Scenes::Social {

void TwitterPublicView::SetName(const std::string& name) {
    if (!name.empty()) {
        twitterName->SetText(name);
    }
}

void TwitterPublicView::SetIcon(const std::string& iconUrl) {
    twitterIcon->GetSceneObject()->SetActive(false);
    if (!iconUrl.empty()) {
        StartRoutine(UI::WebPicture::Fetch(
            iconUrl, [self = Engine::Ref<TwitterPublicView>(this)](std::shared_ptr<Engine::Texture> picture) {
                // The view may have gone by now, or no picture came; then the icon stays hidden as
                // set above.
                if (!self || !picture) {
                    return;
                }
                self->twitterIcon->SetSprite(UI::WebPicture::WholeFromLowerLeft(std::move(picture)));
                self->twitterIcon->GetSceneObject()->SetActive(true);
            }));
    }
}

}  // namespace Brevant::Scenes::Social
