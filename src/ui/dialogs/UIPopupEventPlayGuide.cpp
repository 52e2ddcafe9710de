/*
 * Shows the first entry of a how-to-play list in a popup frame. Open copies the template, starts
 * the load through init, and only then builds and opens the frame. The picture and text are filled
 * in by the load's callback, independently of the frame.
 */
#include "ui/dialogs/UIPopupEventPlayGuide.h"

#include <utility>

#include "ui/dialogs/PagingActions.h"
#include "ui/popup/UIPopupController.h"

namespace Brevant::UI {

UIPopupEventPlayGuide* UIPopupEventPlayGuide::Open(HowToPlayType type, std::string title,
                                                   const std::string& key, std::function<void()> /*didOK*/,
                                                   bool isPageing) {
    // Mission is the only type served; it is also the type init loads, and any other returns null
    // before a template is copied.
    if (type != HowToPlayType::Mission) {
        return nullptr;
    }
    Engine::SceneObject* copy = copyTemplate(PreGamePath);
    if (!copy) {
        return nullptr;
    }
    auto* guide = copy->GetComponent<UIPopupEventPlayGuide>();
    if (!guide || !guide->view) {
        refuse(copy, PreGamePath);
        return nullptr;
    }
    // The load begins before the frame is known to open. If opening fails, the copy goes to
    // refuse, and the callback's own test of its Ref covers a guide that is gone.
    guide->init(key);
    UIPopupFramePrefab::ClassData data;
    data.strTitle = std::move(title);
    data.objPopupContents = copy;
    // The paging actions must be bound while data is still here, since OpenPopup below takes it by
    // move.
    BindPaging(data, Engine::Ref<UIPopupEventPlayGuide>(guide));
    // With paging the mode has the Yes and No buttons besides the normal one; without it, the
    // plain mode is used.
    data.popupMode = isPageing ? UIPopupFramePrefabBase::EnumPopupMode::NormalAndYesNo
                               : UIPopupFramePrefabBase::EnumPopupMode::Normal;
    UIPopupFramePrefab* frame = UIPopupController::Instance()->OpenPopup(std::move(data));
    if (!frame) {
        refuse(copy, PreGamePath);
        return nullptr;
    }
    // Yes serves as the next button and No as the previous one. These calls need the opened frame,
    // so they come after the null test.
    frame->SetUIButtonYesString("次へ");
    frame->SetUIButtonNoString("前へ");
    frame->SetActiveButtonYesInteractable(false);
    frame->SetActiveButtonNoInteractable(false);
    return guide;
}

void UIPopupEventPlayGuide::init(const std::string& key) {
    if (!popup) {
        popup = GetSceneObject()->GetComponent<UIPopupInner>();
    }
    // A template without a list still opens, with the picture and text it was made with.
    if (!howToPlayList) {
        return;
    }
    howToPlayList->LoadAssetbundle(HowToPlayType::Mission, key,
                                   [self = Engine::Ref<UIPopupEventPlayGuide>(this)] {
                                       // Both the guide and its list are tested again, as either
                                       // may have gone while the load was running.
                                       if (!self || !self->howToPlayList) {
                                           return;
                                       }
                                       const auto& sprites = self->howToPlayList->GetSpriteList();
                                       const auto& texts = self->howToPlayList->GetTextList();
                                       // Picture and text are shown together or not at all: an
                                       // empty list on either side, or a first picture that is
                                       // none, leaves the view untouched.
                                       if (sprites.empty() || !sprites.front() || texts.empty()) {
                                           return;
                                       }
                                       self->view->SetImage(sprites.front());
                                       self->view->SetText(texts.front());
                                   });
}

}  // namespace Brevant::UI
