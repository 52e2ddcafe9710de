/*
 * Builds the team edit page in code: it creates the widgets at fixed offsets, puts a controller
 * and a view on one page object and links them to each other. Clicks on back and on the tabs go to
 * the controller, and clicks on help go to the view. The member panel, the member list and the
 * helper part are then attached to the controller, and the popup templates are placed under the
 * root. The scene receives the controller as the last step, when these links are in place.
 */
#include "scenes/teamedit/tumbleon/SceneTumbleonTemplate.h"

#include <cstdint>
#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/teamedit/SceneTumbleonController.h"
#include "scenes/teamedit/memberlist/MemberListTemplates.h"
#include "scenes/teamedit/memberlist/UIMemberScrollListController.h"
#include "scenes/teamedit/tumbleon/UITeamEditHelperController.h"
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfo.h"
#include "scenes/teamedit/tumbleon/UITeamEditMemberInfoTemplate.h"
#include "scenes/teamedit/tumbleon/UIUnitEditController.h"
#include "scenes/teamedit/tumbleon/UIUnitEditView.h"
#include "scenes/cards/shared/UIInfomationMainTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::TeamEdit {
namespace {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;
using MemberScrollList::MemberListTemplates;

constexpr Color BackgroundColor{0.96f, 0.94f, 0.97f, 1.0f};
constexpr Color TumbleonButtonColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color TabColor{0.93f, 0.56f, 0.66f, 1.0f};


// Makes centred text that takes no hits, so a caption does not catch taps meant for something it
// overlaps.
Engine::TextWidget* caption(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize) {
    Engine::TextWidget* made = P::Text(name, parent, offset, size, fontSize);
    Engine::TextStyle style = made->Style();
    style.alignment = Engine::TextAlignment::MiddleCenter;
    made->SetStyle(style);
    made->SetHitTarget(false);
    return made;
}

// The label is given as a localization key and looked up once, when the button is built. The
// handler can be any callable that Clicked accepts, and the button is returned so that the caller
// may keep it.
template <class Call>
UI::UIButton* tumbleonButton(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color colour,
                     const char* key, Call call) {
    UI::UIButton* made = UI::LabelledButton::Add(name, parent, offset, size, colour, Localizer::LocalizeUtil::GetString(key), 30);
    made->Clicked.Connect(std::move(call));
    return made;
}

// The object must carry a TextWidget, since the component is used without a check. The objects
// made by caption do.
void localizedInto(Engine::SceneObject& object, const char* key) {
    object.GetComponent<Engine::TextWidget>()->SetText(Localizer::LocalizeUtil::GetString(key));
}

// Each asset holder has a single DirectoryName, so the list's popup and the member panel each get
// their own. Both hang under the root, not under the page.
void addListPopupAssets(Engine::SceneObject& root) {
    auto* popups = Engine::SceneObject::Create("TumbleonPopupAssets", root.GetTransform())
                       ->AddComponent<Core::PellamMC::MCSceneAssets>();
    popups->DirectoryName = MemberListTemplates::PopupDirectory;
    popups->Assets = {MemberListTemplates::MakePopup()};
    // The member panel a long press opens.
    auto* panel = Engine::SceneObject::Create("MemberInfoAssets", root.GetTransform())
                      ->AddComponent<Core::PellamMC::MCSceneAssets>();
    panel->DirectoryName = UI::MemberInfomation::UIInfomationMainTemplate::Directory;
    panel->Assets = UI::MemberInfomation::UIInfomationMainTemplate::Set();
}

}  // namespace

// Expects a root without this page, as each call adds a complete new set of objects and replaces
// scene.unitController.
void SceneTumbleonTemplate::Build(Engine::SceneObject& root, SceneTumbleonController& scene) {
    P::Image("Background", root.GetTransform(), {}, {Width, Height}, BackgroundColor);
    Engine::SceneObject* pageObject = P::Rect("Page_Main", root.GetTransform(), {}, {Width, Height})->GetSceneObject();
    auto* controller = pageObject->AddComponent<UIUnitEditController>();
    auto* view = pageObject->AddComponent<UIUnitEditView>();
    // The link goes both ways, and both components must exist before either side can be set.
    controller->view = view;
    view->controller = controller;
    Engine::Transform* at = pageObject->GetTransform();
    // Each handler copies this reference and tests it before use, so a click does nothing once the
    // reference is empty.
    const Engine::Ref<UIUnitEditController> owner(controller);
    caption("Title", at, {0.0f, 610.0f}, {400.0f, 70.0f}, 36)->SetText(Localizer::LocalizeUtil::GetString(TitleLabel));
    controller->uiBtnBack = tumbleonButton("BackButton", at, {-290.0f, 610.0f}, {140.0f, 70.0f}, TumbleonButtonColor, BackLabel,
                                   [owner] {
                                       if (owner) {
                                           owner->OnClickBack();
                                       }
                                   });
    // Made directly, not through tumbleonButton, because its label is a literal question mark and
    // that helper would look it up as a localization key.
    UI::UIButton* help = UI::LabelledButton::Add("HelpButton", at, {310.0f, 610.0f}, {80.0f, 70.0f}, TumbleonButtonColor,
                                                 "?", 36);
    help->Clicked.Connect([viewRef = Engine::Ref<UIUnitEditView>(view)] {
        if (viewRef) {
            viewRef->OnClickHelp();
        }
    });
    // Returns a handler bound to one mode, so both tabs share the same code. The handler passes
    // the mode as a number: 1 for MemberList and 0 for Helper.
    const auto tab = [owner](UIUnitEditModel::Mode mode) {
        return [owner, mode] {
            if (owner) {
                owner->OnClickTabView(static_cast<std::int32_t>(mode));
            }
        };
    };
    // The two tabs are each 320 wide and their offsets, -170 and 170, lie 340 apart, which leaves
    // a gap of 20 between them.
    tumbleonButton("MemberListTab", at, {-170.0f, 510.0f}, {320.0f, 80.0f}, TabColor, MemberListTabLabel,
           tab(UIUnitEditModel::Mode::MemberList));
    tumbleonButton("HelperTab", at, {170.0f, 510.0f}, {320.0f, 80.0f}, TabColor, HelperTabLabel,
           tab(UIUnitEditModel::Mode::Helper));
    controller->memberInfo = UITeamEditMemberInfoTemplate::Build(at, {0.0f, 170.0f});

    // The list serves both tabs: in the lent-member tab the member it shows is lent.
    Engine::SceneObject* list = MemberListTemplates::MakeList()->Instantiate(at);
    // The list comes from a shared template, so its place on this page is set after it has been
    // instantiated.
    Engine::LayoutRect::Ensure(list)->SetAnchoredPosition({0.0f, -430.0f});
    controller->UiMemberList = list->GetComponent<MemberScrollList::UIMemberScrollListController>();

    Engine::SceneObject* helper = P::Rect("Helper", at, {0.0f, -170.0f}, {720.0f, 60.0f})->GetSceneObject();
    // View and controller sit on the same object here as well, but only the controller is given a
    // link to the other.
    auto* helperView = helper->AddComponent<UITeamEditHelperView>();
    controller->uiHelper = helper->AddComponent<UITeamEditHelperController>();
    controller->uiHelper->view = helperView;
    // This note has no offset within the helper object, which stands at -170, and the list note
    // below stands at -170 on the page. Both therefore share one spot, and the view gets them in
    // separate lists so that it can switch them separately.
    Engine::SceneObject* helperNote =
        caption("HelperNote", helper->GetTransform(), {}, {600.0f, 60.0f}, 30)->GetSceneObject();
    // The notes reuse the tab label keys, so each reads the same as the button of its tab.
    localizedInto(*helperNote, HelperTabLabel);
    Engine::SceneObject* listNote =
        caption("MemberListNote", at, {0.0f, -170.0f}, {600.0f, 60.0f}, 30)->GetSceneObject();
    localizedInto(*listNote, MemberListTabLabel);
    view->objFriend = {helperNote};
    view->objMemberList = {listNote};

    addListPopupAssets(root);
    // Kept last, so the scene does not get hold of a controller whose view, list or helper is
    // still unset.
    scene.unitController = controller;
}

}  // namespace Brevant::Scenes::TeamEdit
