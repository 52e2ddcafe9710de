/*
 * Builds the contents of the search popups in code: the search menu, the id search and the
 * invitation confirmation. Set wraps each builder function in a named template and adds two
 * templates of the social search. A builder gets an empty root, adds the touch check, popup part,
 * view and controller, links the view to the controller, and then lays out texts and buttons whose
 * clicks call controller methods. Texts that depend on the player or are chosen on opening are
 * left empty here and filled by the controllers.
 */
#include "scenes/friends/search/FriendSearchTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/widgets/TextField.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/friends/search/FriendIdSearchController.h"
#include "scenes/friends/search/FriendSearchTopController.h"
#include "scenes/friends/search/FriendTwitterSearchTemplates.h"
#include "scenes/friends/shared/FriendInviteController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Friend::Search {
namespace {

using Localizer::LocalizeUtil;
using P = UI::PopupTemplateParts;
using SearchParts = FriendSearchTemplates;

constexpr Engine::Color kSearchButtonColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Engine::Color kSearchSnsColor{0.33f, 0.67f, 0.93f, 1.0f};
constexpr Engine::Color kSearchInviteColor{0.95f, 0.60f, 0.35f, 1.0f};
constexpr Engine::Color kSearchFieldColor{0.93f, 0.93f, 0.95f, 1.0f};
// The menu places its buttons 110 units apart; at a height of 84 that leaves a gap of 26 between
// them, so a taller button needs a wider step.
constexpr Engine::Vec2 kSearchMenuButton{400.0f, 84.0f};

// The controller type is deduced from both the pointer and the method, so the two must name the
// same class. The new button is returned for callers that need its label or want to hide it.
template <class Controller>
UI::UIButton* searchButton(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                           Engine::Color color, const std::string& text, Controller* controller,
                           void (Controller::*onClick)()) {
    UI::UIButton* made = UI::LabelledButton::Add(name, at, offset, size, color, text, 28);
    // The connection keeps a checked reference and the method pointer, so a click after the
    // controller is gone does nothing.
    made->Clicked.Connect([self = Engine::Ref<Controller>(controller), onClick] {
        if (self) {
            (self.Get()->*onClick)();
        }
    });
    return made;
}

// Relies on LabelledButton putting its text widget on or below the button's object. The button
// itself must not be null, since it is used without a test.
Engine::TextWidget* buttonLabel(UI::UIButton* button) {
    return button->GetSceneObject()->GetComponentInChildren<Engine::TextWidget>();
}

// Hit testing is turned off because these texts are only for show and should not catch taps meant
// for what lies beneath them.
Engine::TextWidget* searchText(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                               int fontSize, const std::string& text) {
    Engine::TextWidget* shown = P::Text(name, at, offset, size, fontSize);
    shown->SetText(text);
    shown->SetHitTarget(false);
    return P::Centred(shown);
}

// The three buttons are made with empty labels; FriendSearchTopController::Open writes their texts
// after it has copied the template.
void searchTop(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({SearchParts::Width, 360.0f});
    root.AddComponent<UI::UITouchCheck>();
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<FriendSearchTopView>();
    auto* controller = root.AddComponent<FriendSearchTopController>();
    // Open refuses a copy whose controller has no view, so each builder has to make this link.
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    using C = FriendSearchTopController;
    view->idSearchText = buttonLabel(searchButton("IdSearchButton", at, {0.0f, 110.0f}, kSearchMenuButton,
                                                  kSearchButtonColor, {}, controller, &C::OnClickIdSearch));
    view->twitterSearchText = buttonLabel(searchButton("TwitterSearchButton", at, {0.0f, 0.0f}, kSearchMenuButton,
                                                       kSearchSnsColor, {}, controller, &C::OnClickTwitterSearch));
    // Unlike the other two, this button is kept in the view as well as its label, because Open
    // shows or hides it by the invite setting.
    view->btnInvite = searchButton("InviteButton", at, {0.0f, -110.0f}, kSearchMenuButton, kSearchInviteColor, {},
                                   controller, &C::OnClickInvite);
    view->inviteText = buttonLabel(view->btnInvite.Get());
}

// Three things must be linked here for the search to work: the view for the typed text, the popup
// part that a found player closes, and the text field in the view.
void idSearch(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({SearchParts::Width, 400.0f});
    root.AddComponent<UI::UITouchCheck>();
    auto* inner = root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<FriendIdSearchView>();
    auto* controller = root.AddComponent<FriendIdSearchController>();
    controller->view = view;
    // A successful search closes the popup through this reference; left empty, the reply would be
    // stored but nothing would close.
    controller->popup = inner;
    Engine::Transform* at = root.GetTransform();
    using C = FriendIdSearchController;
    searchText("MyIdCaption", at, {-150.0f, 140.0f}, {220.0f, 50.0f}, 26, LocalizeUtil::GetString("PrefabFriendSearch_0001"));
    // Starts empty because the id belongs to the player and is written by
    // FriendIdSearchController::Open.
    view->MyUserId = searchText("MyUserId", at, {40.0f, 140.0f}, {220.0f, 50.0f}, 30, {});
    searchButton("CopyButton", at, {210.0f, 140.0f}, {130.0f, 60.0f}, kSearchButtonColor,
                 LocalizeUtil::GetString("PrefabFriendSearch_0002"), controller, &C::OnCopyClick);
    Engine::SceneObject* field = P::Image("SearchText", at, {0.0f, 20.0f}, {440.0f, 70.0f}, kSearchFieldColor)->GetSceneObject();
    // The limit set below leaves five characters for blanks: a sign and ten digits take 11 of the
    // 16.
    auto* input = field->AddComponent<Engine::TextField>();
    // Room for a sign, blanks and the ten digits of the largest id, so a long mistake still reaches the check.
    input->SetCharacterLimit(16);
    // Typed text and placeholder are both children of the field at the same offset and size, so
    // they share one place. Neither takes hits, which leaves the tap to the field behind them.
    Engine::TextWidget* typed = P::Text("Text", field->GetTransform(), {}, {420.0f, 60.0f}, 30);
    typed->SetHitTarget(false);
    input->SetTextDisplay(typed);
    Engine::TextWidget* hint = P::Text("Placeholder", field->GetTransform(), {}, {420.0f, 60.0f}, 26);
    hint->SetText(LocalizeUtil::GetString("PrefabFriendSearch_0005"));
    hint->SetHitTarget(false);
    hint->SetColor({0.6f, 0.6f, 0.65f, 1.0f});
    input->SetPlaceholder(hint);
    // OnSearchClick reads the typed id through this reference and treats a missing field as empty
    // text.
    view->SearchText = input;
    searchButton("SearchButton", at, {0.0f, -110.0f}, {300.0f, 80.0f}, kSearchSnsColor,
                 LocalizeUtil::GetString("PrefabFriendSearch_0003"), controller, &C::OnSearchClick);
}

// Holds only two texts and no buttons of its own. The message is fixed when the template is built,
// while idText stays empty for the invite controller's side to fill.
void invitationConfirm(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({SearchParts::Width, 220.0f});
    root.AddComponent<UI::UITouchCheck>();
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<Friends::FriendInviteView>();
    auto* controller = root.AddComponent<Friends::FriendInviteController>();
    controller->view = view;
    Engine::Transform* at = root.GetTransform();
    // Both texts are 560 wide, the popup width of 600 less 40, and follow Width if it changes.
    searchText("Message", at, {0.0f, 50.0f}, {SearchParts::Width - 40.0f, 60.0f}, 26, LocalizeUtil::GetString("PrefabFriendSearch_0004"));
    view->idText = searchText("IdText", at, {0.0f, -40.0f}, {SearchParts::Width - 40.0f, 60.0f}, 34, {});
}

}  // namespace

// The social search's list is indexed directly, so it must hold at least two entries; a third one
// added there would not be picked up here.
std::vector<std::shared_ptr<Engine::Asset>> FriendSearchTemplates::Set() {
    return {std::make_shared<Engine::Template>(SearchTopName, searchTop),
            std::make_shared<Engine::Template>(IdSearchName, idSearch),
            std::make_shared<Engine::Template>(InvitationConfirmName, invitationConfirm),
            FriendTwitterSearchTemplates::Set()[0], FriendTwitterSearchTemplates::Set()[1]};
}

}  // namespace Brevant::Scenes::Friend::Search
