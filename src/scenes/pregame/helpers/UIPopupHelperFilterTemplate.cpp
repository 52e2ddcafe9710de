/*
 * Builds the filter popup's object tree in code: a full-screen canvas with a panel that stacks the
 * tabs, two pages of equal size and a row of buttons. While building, it fills the refs of the
 * view and the controller and connects the widgets to the controller's handlers. The filter's
 * values play no part here; the toggles get their character or skill later, when the group and the
 * view instantiate the two toggle templates.
 */
#include "scenes/pregame/helpers/UIPopupHelperFilterTemplate.h"

#include <string>

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/layout/GridLayout.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "scenes/pregame/helpers/UIFilterMember.h"
#include "scenes/pregame/helpers/UIFilterSkill.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterController.h"
#include "scenes/pregame/helpers/UIPopupHelperFilterView.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {
namespace {

// The rows below have to fit this width: two tabs take 2 * 280 = 560, three buttons 3 * 180 = 540,
// and two skill columns with their gap 2 * 280 + 12 = 572.
constexpr float FilterWidth = 600.0f;
constexpr float ToggleSide = 64.0f;
constexpr Engine::Color PanelColor{1.0f, 0.95f, 0.86f, 1.0f};
constexpr Engine::Color OnColor{0.23f, 0.6f, 0.78f, 1.0f};
constexpr Engine::Color OffColor{0.7f, 0.7f, 0.7f, 1.0f};
constexpr Engine::Color TabTextColor{0.58f, 0.33f, 0.18f, 1.0f};

// The parts of the popup get their size here, because the row and column layouts are told not to
// size their children.
Engine::SceneObject* filterPart(const std::string& name, Engine::Transform* parent, float width,
                                float height) {
    Engine::SceneObject* part = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect::Ensure(part)->SetSize(width, height);
    return part;
}

// A toggle whose mark lights over its ground while it is on.
Engine::ToggleWidget* filterToggle(Engine::SceneObject& root, float width, float height) {
    root.AddComponent<Engine::ImageWidget>()->SetColor(OffColor);
    auto* toggle = root.AddComponent<Engine::ToggleWidget>();
    // The mark is 8 smaller than its ground both ways, so a 64 by 64 toggle has a 56 by 56 mark
    // and the off colour stays visible around it.
    Engine::SceneObject* mark = filterPart("On", root.GetTransform(), width - 8.0f, height - 8.0f);
    auto* lit = mark->AddComponent<Engine::ImageWidget>();
    lit->SetColor(OnColor);
    toggle->SetMark(lit);
    return toggle;
}

// Handler is a template parameter so that each button can pass its own lambda straight to Clicked.
template <class Handler>
void filterButton(const std::string& name, const std::string& label, Engine::Transform* parent,
                  Handler onClick) {
    Engine::SceneObject* button = filterPart(name, parent, 180.0f, 56.0f);
    button->AddComponent<Engine::ImageWidget>()->SetColor(OnColor);
    filterPart("Label", button->GetTransform(), 180.0f, 56.0f)
        ->AddComponent<Engine::TextWidget>()
        ->SetText(label);
    button->AddComponent<UI::UIButton>()->Clicked.Connect(onClick);
}

// The parts keep the sizes they are made with; the layout only lines them up.
void filterKeepsSizes(Engine::LinearLayout* layout) {
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
}

}  // namespace

// The toggle is made blank: the group calls Init with the character id and sets EventOnClick after
// instantiating it.
std::shared_ptr<Engine::Template> UIPopupHelperFilterTemplate::MemberToggle() {
    return std::make_shared<Engine::Template>("UIFilterMember", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSize(ToggleSide, ToggleSide);
        auto* member = root.AddComponent<UIFilterMember>();
        member->toggle = filterToggle(root, ToggleSide, ToggleSide);
        // At 64 - 16 = 48 a side the picture is smaller than the 56 wide mark, which leaves the on
        // colour visible around it.
        Engine::SceneObject* picture =
            filterPart("Personal", root.GetTransform(), ToggleSide - 16.0f, ToggleSide - 16.0f);
        member->image = picture->AddComponent<UI::UIImageRootObject>();
        // The handler holds a ref and tests it, so a change that arrives after the component is
        // gone does nothing.
        const Engine::Ref<UIFilterMember> self(member);
        // The new value is not passed on; OnClick takes no argument and has to find the state
        // itself.
        member->toggle->ValueChanged.Connect([self](const bool&) {
            if (self) {
                self->OnClick();
            }
        });
    });
}

std::shared_ptr<Engine::Template> UIPopupHelperFilterTemplate::SkillToggle() {
    return std::make_shared<Engine::Template>("UIFilterSkill", [](Engine::SceneObject& root) {
        // The same size as the cells of the skill grid in Make, so the two have to change
        // together.
        Engine::LayoutRect::Ensure(&root)->SetSize(280.0f, 40.0f);
        auto* skill = root.AddComponent<UIFilterSkill>();
        skill->toggle = filterToggle(root, 280.0f, 40.0f);
        skill->textSkill =
            filterPart("Name", root.GetTransform(), 270.0f, 36.0f)->AddComponent<Engine::TextWidget>();
        const Engine::Ref<UIFilterSkill> self(skill);
        skill->toggle->ValueChanged.Connect([self](const bool&) {
            if (self) {
                self->OnClick();
            }
        });
    });
}

std::shared_ptr<Engine::Template> UIPopupHelperFilterTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupHelperFilter", [](Engine::SceneObject& root) {
        // A popup of its own: a full-screen canvas that takes touches, with the panel in its middle.
        UI::ScreenCanvas::Add(root);
        root.AddComponent<Engine::CanvasHitTest>();
        auto* view = root.AddComponent<UIPopupHelperFilterView>();
        auto* controller = root.AddComponent<UIPopupHelperFilterController>();
        // The controller's init keeps this ref and looks for the view on its own object only when
        // the ref is empty.
        controller->filterView = view;
        // Shared by the tab and button handlers below, each of which tests it before calling the
        // controller.
        const Engine::Ref<UIPopupHelperFilterController> owner(controller);
        // Tabs, one page and the buttons need 56 + 560 + 64 = 680 of the 700 height. Both pages
        // together would not fit, so only one may be active at a time.
        Engine::SceneObject* panel = filterPart("Panel", root.GetTransform(), FilterWidth, 700.0f);
        panel->AddComponent<Engine::ImageWidget>()->SetColor(PanelColor);
        filterKeepsSizes(panel->AddComponent<Engine::ColumnLayout>());
        Engine::Transform* top = panel->GetTransform();

        Engine::SceneObject* tabs = filterPart("Tabs", top, FilterWidth, 56.0f);
        filterKeepsSizes(tabs->AddComponent<Engine::RowLayout>());
        Engine::SceneObject* memberTab = filterPart("TabMember", tabs->GetTransform(), 280.0f, 56.0f);
        view->toggleTabMember = filterToggle(*memberTab, 280.0f, 56.0f);
        view->textTabMember =
            filterPart("Label", memberTab->GetTransform(), 280.0f, 56.0f)->AddComponent<Engine::TextWidget>();
        view->textTabMember->SetText("キャラ");
        // The view's Init reads this colour back from the label and uses it for whichever tab is
        // shown. The skill label needs none here, as Init turns it white when it opens the member
        // tab.
        view->textTabMember->SetColor(TabTextColor);
        Engine::SceneObject* skillTab = filterPart("TabSkill", tabs->GetTransform(), 280.0f, 56.0f);
        view->toggleTabSkill = filterToggle(*skillTab, 280.0f, 56.0f);
        view->textTabSkill =
            filterPart("Label", skillTab->GetTransform(), 280.0f, 56.0f)->AddComponent<Engine::TextWidget>();
        view->textTabSkill->SetText("スキル");
        // Matches the page that the view's Init opens. ChangeTab looks at the toggles, so their
        // state has to agree with the page shown.
        view->toggleTabMember->SetIsOnWithoutNotify(true);
        // Each tab's toggle reports to the other tab's handler.
        view->toggleTabSkill->ValueChanged.Connect([owner](const bool&) {
            if (owner) {
                owner->OnClickTabMember();
            }
        });
        view->toggleTabMember->ValueChanged.Connect([owner](const bool&) {
            if (owner) {
                owner->OnClickTabSkill();
            }
        });

        Engine::SceneObject* members = filterPart("NodeMember", top, FilterWidth, 560.0f);
        filterKeepsSizes(members->AddComponent<Engine::ColumnLayout>());
        view->nodeMember = members;
        // The loop runs over the addresses of the view's two refs, so each pass fills the view's
        // own member and not a copy. The groups stay without toggles until the view's Init calls
        // Create.
        for (auto* group : {&view->orbettaGroup, &view->selvarraGroup}) {
            Engine::SceneObject* row =
                filterPart("Group", members->GetTransform(), FilterWidth, 2 * ToggleSide + 8.0f);
            auto* grid = row->AddComponent<Engine::GridLayout>();
            grid->SetCellSize({ToggleSide, ToggleSide});
            grid->SetSpacing({8.0f, 8.0f});
            *group = row->AddComponent<UIPopupHelperFilterGroup>();
            (*group)->memberTemplate = MemberToggle();
        }

        Engine::SceneObject* skills = filterPart("NodeSkill", top, FilterWidth, 560.0f);
        view->nodeSkill = skills;
        Engine::SceneObject* grid = filterPart("SkillGrid", skills->GetTransform(), FilterWidth, 560.0f);
        auto* layout = grid->AddComponent<Engine::GridLayout>();
        layout->SetCellSize({280.0f, 40.0f});
        layout->SetSpacing({12.0f, 8.0f});
        view->skillGrid = grid;
        // Only the template is stored; the view makes the skill toggles from it when the skill tab
        // is first shown.
        view->skillPrefab = SkillToggle();
        // Hidden from the start, so the two pages do not share the panel before the view's Init
        // has run.
        skills->SetActive(false);

        Engine::SceneObject* buttons = filterPart("Buttons", top, FilterWidth, 64.0f);
        filterKeepsSizes(buttons->AddComponent<Engine::RowLayout>());
        // Reset leaves the popup open, while the confirm button hands the filter to the opener and
        // then closes.
        filterButton("Reset", "リセット", buttons->GetTransform(), [owner] {
            if (owner) {
                owner->OnClickReset();
            }
        });
        filterButton("Filter", "決定", buttons->GetTransform(), [owner] {
            if (owner) {
                owner->OnClickFilter();
            }
        });
        filterButton("Close", "閉じる", buttons->GetTransform(), [owner] {
            if (owner) {
                owner->OnClickClose();
            }
        });
    });
}

}  // namespace Brevant::App::PreGame
