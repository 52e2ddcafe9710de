/*
 * Declares the follow page's view: the widgets it writes to and the switches its owner uses on
 * them.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "player/Helper.h"
#include "scenes/result/follow/UIFollowElement.h"
#include "ui/controllers/UIView.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::GameResult::Follow {

// The helper's owner with the helper member, its support skill, and the follow and close buttons.
class UIFollowView : public UI::UIView {
public:
    // A null helper is accepted: the page still enters, with its texts left as they are.
    void Init(const std::shared_ptr<App::ClientData::Helper>& helper);
    // Can be called alone to rewrite the texts and title; it neither touches helperIcon nor
    // replays the entrance.
    void setHelper(const App::ClientData::Helper& helper);
    void SetActiveTutorialArrow(bool on);
    void SetFollowBtnInteractable(bool on);
    void SetCloseBtnInteractable(bool on);
    // Tells whether a popup animation is in progress; it can be asked without a view.
    static bool IsTweening();

    Engine::Ref<UI::UIButton> followBtn;
    // Shows the member and costume pictures; Init passes the helper on to it.
    Engine::Ref<UIFollowElement> helperIcon;
    Engine::Ref<Engine::TextWidget> textStar;
    Engine::Ref<Engine::TextWidget> textName;
    Engine::Ref<Engine::TextWidget> helperLevel;
    // Held as a scene object, so its image widget is looked up when a title is shown.
    Engine::Ref<Engine::SceneObject> imageTitle;
    Engine::Ref<Engine::TextWidget> textSkilLevel;
    Engine::Ref<Engine::TextWidget> textSkilDescription;
    Engine::Ref<UI::UIButton> btnClose;
    Engine::Ref<Engine::SceneObject> objTutorialArrow;
};

}  // namespace Brevant::Scenes::GameResult::Follow
