/*
 * Puts the explanation pictures into the popup's three image widgets and takes them out again on
 * destruction.
 */
#include "scenes/social/link/TwitterLinkView.h"

namespace Brevant::Scenes::Social {

bool TwitterLinkView::SetPictures(const std::vector<std::shared_ptr<Engine::Sprite>>& pictures) {
    // Index 3 is the highest used, so three pictures are refused before a widget is touched, even
    // though index 1 is not shown.
    if (pictures.size() < 4) {
        return false;
    }
    aboutTwitter1->SetSprite(pictures[0]);
    aboutTwitter2->SetSprite(pictures[2]);
    aboutTwitter3->SetSprite(pictures[3]);
    return true;
}

void TwitterLinkView::OnDestroy() {
    for (const Engine::Ref<Engine::ImageWidget>& picture : {aboutTwitter1, aboutTwitter2, aboutTwitter3}) {
        if (picture) {
            picture->SetSprite(nullptr);
        }
    }
}

}  // namespace Brevant::Scenes::Social
