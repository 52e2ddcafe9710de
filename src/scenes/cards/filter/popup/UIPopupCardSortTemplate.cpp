/*
 * Builds the popup's object tree in code. Make hands build to the template; build puts the popup,
 * view switch and controller components on the root, makes one page object for each view and lets
 * topView and skillView fill them. Those two store the widgets they make in the public fields of
 * the page components, and the page components in the controller, which is how the controller
 * reaches the widgets. The components therefore have to exist before the pages are filled, and the
 * first view is chosen only once both page objects are set.
 */
#include "scenes/cards/filter/popup/UIPopupCardSortTemplate.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/DropdownWidget.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/cards/filter/UIPopupCardFilterController.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterSkill.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterSort.h"
#include "scenes/cards/filter/popup/UIPopupCardFilterView.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Cards {
namespace {
namespace CardSortParts {

using Engine::Color;
using Engine::Vec2;
using Localizer::LocalizeUtil;
using P = UI::PopupTemplateParts;
using T = UIPopupCardSortTemplate;
using TeamEdit::UIToggleButton;

constexpr Color OnColor{0.93f, 0.55f, 0.25f, 1.0f};
constexpr Color OffColor{0.70f, 0.68f, 0.66f, 1.0f};
constexpr Color ActionColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Vec2 StateSize{190, 50};
// The state filters in three columns.
constexpr float StateColumn = 200.0f;

// Which passive-skill kind each toggle of the skill view serves, in the card skill types' order.
const std::vector<const char*> SkillKeys{"UnitEdit_0007",       "CardFilter_Skill2", "CardFilter_Skill3",
                                         "CardFilter_Skill4",   "CardFilter_Skill5", "CardFilter_Skill6"};

// Puts two labelled buttons of the same size and text on one new object, in the on and the off
// colour, and gives both to the toggle component as its two faces. They cover the same place, so
// the size must stay equal for both.
UIToggleButton* toggle(const std::string& name, Engine::Transform* at, Vec2 offset, Vec2 size, const std::string& text,
                       int fontSize = 22) {
    Engine::SceneObject* place = P::Rect(name, at, offset, size)->GetSceneObject();
    auto* made = place->AddComponent<UIToggleButton>();
    made->on = UI::LabelledButton::Add("On", place->GetTransform(), {}, size, OnColor, text, fontSize);
    made->off = UI::LabelledButton::Add("Off", place->GetTransform(), {}, size, OffColor, text, fontSize);
    return made;
}

// Columns count from 0 and the middle one lies at x 0: column 0 comes to (0 - 1) * 200 = -200 and
// column 2 to 200. With a width of 190 that leaves 10 between neighbours.
UIToggleButton* state(const std::string& name, Engine::Transform* at, int column, float y, const char* key) {
    return toggle(name, at, {static_cast<float>(column - 1) * StateColumn, y}, StateSize, LocalizeUtil::GetString(key));
}

// All captions share one x, -640 / 2 + 150 = -170, so a section chooses just its height.
void caption(const std::string& name, Engine::Transform* at, float y, const char* key) {
    P::Text(name, at, {-T::Width / 2 + 150, y}, {260, 36}, 22)->SetText(LocalizeUtil::GetString(key));
}

void button(const char* name, Engine::Transform* at, Vec2 offset, const char* key, std::function<void()> onClick) {
    UI::LabelledButton::Add(name, at, offset, {240, 56}, ActionColor, LocalizeUtil::GetString(key), 22)
        ->Clicked.Connect(std::move(onClick));
}

// Makes the sort key's dropdown and the order pair and stores them in the sort component. An
// option carries a text and no sort type, so its position in the list is the only tie between the
// two.
void sortList(Engine::Transform* at, UIPopupCardFilterSort& sort) {
    caption("SortTitle", at, 235, T::SortTitleKey);
    Engine::ImageWidget* box = P::Image("Sort", at, {110, 235}, {320, 50}, Color::White());
    auto* dropdown = box->GetSceneObject()->AddComponent<Engine::DropdownWidget>();
    dropdown->SetCaption(P::Centred(P::Text("Caption", box->GetSceneObject()->GetTransform(), {}, {320, 50}, 22)));
    std::vector<Engine::DropdownOption> options;
    // In the order of the sort types: the date got, level, rarity, score.
    for (const char* key : {"Card_0002", "UnitEdit_0006", "Card_0001", "UnitEdit_0007"}) {
        options.push_back({LocalizeUtil::GetString(key), nullptr});
    }
    dropdown->SetOptions(std::move(options));
    sort.dropDownSort = dropdown;
    // The order pair begins with the date's wording, in line with the date being the first option.
    sort.toggleSortDesc = toggle("SortDesc", at, {-125, 170}, {240, 50},
                                 LocalizeUtil::GetString(UIPopupCardFilterSort::DateDescKey));
    sort.toggleSortAsc = toggle("SortAsc", at, {125, 170}, {240, 50},
                                LocalizeUtil::GetString(UIPopupCardFilterSort::DateAscKey));
}

void stars(Engine::Transform* at, UIPopupCardFilterSort& sort) {
    caption("RareTitle", at, 115, T::RareTitleKey);
    constexpr float step = 84.0f;
    // Slot 0 is filled with null so that toggleStar can be indexed by the rarity itself, which
    // starts at 1. Code that walks the whole vector has to pass over that slot.
    sort.toggleStar.assign(1, nullptr);
    for (int rare = 1; rare <= UIPopupCardFilterSort::RareCount; ++rare) {
        // Rarity 4, the middle of seven, lies at x 0; rarity 1 comes to (1 - 4) * 84 = -252 and
        // rarity 7 to 252. Another number of rarities would need another middle here.
        const float x = (static_cast<float>(rare) - 4.0f) * step;
        sort.toggleStar.emplace_back(toggle("Star" + std::to_string(rare), at, {x, 70}, {76, 44},
                                            Solvane::CompositeFormat::Format(LocalizeUtil::GetString(T::StarKey), rare),
                                            20));
    }
}

// Fills the top page from the sort list downwards and leaves the sort component in the controller.
// The controller and the view are passed in because the two buttons at the bottom call them.
void topView(Engine::SceneObject* top, UIPopupCardFilterController& controller, UIPopupCardFilterView& view) {
    Engine::Transform* at = top->GetTransform();
    auto* sort = top->AddComponent<UIPopupCardFilterSort>();
    controller.sortView = sort;
    sortList(at, *sort);
    stars(at, *sort);
    caption("StateTitle", at, 15, T::StateTitleKey);
    // The fit-member and level-1 toggles share a place: each caller shows one of them.
    sort->toggleSame = state("Same", at, 0, -35, "CardFilter_Same");
    sort->toggleLv1 = state("Lv1", at, 0, -35, "CardFilter_Lv1");
    sort->toggleMaterial = state("Material", at, 1, -35, "CardFilter_Material");
    sort->toggleSkill = state("FinishingSkill", at, 2, -35, "CardFilter_FinishingSkill");
    sort->toggleEvoNot = state("EvoNot", at, 0, -95, "CardFilter_EvoNot");
    sort->toggleEvo = state("Evo", at, 1, -95, "CardFilter_Evo");
    // The click handler outlives this function, so it captures a Ref and tests it at the click; an
    // empty one makes the click do nothing.
    const Engine::Ref<UIPopupCardFilterView> shown(&view);
    button("ToSkill", at, {-130, -200}, T::ToSkillKey, [shown] {
        if (shown) {
            shown->OnClickToSkill();
        }
    });
    const Engine::Ref<UIPopupCardFilterController> owner(&controller);
    button("FilterDefault", at, {130, -200}, T::ResetKey, [owner] {
        if (owner) {
            owner->OnClickFilterDefault();
        }
    });
}

// Fills the skill page the same way, with one toggle for each entry of SkillKeys.
void skillView(Engine::SceneObject* page, UIPopupCardFilterController& controller) {
    Engine::Transform* at = page->GetTransform();
    auto* skill = page->AddComponent<UIPopupCardFilterSkill>();
    controller.skillView = skill;
    caption("SkillTitle", at, 200, T::SkillTitleKey);
    // Rows of three, 70 apart: index 4 gives column 1 and y 130 - 1 * 70 = 60. The toggles are
    // stored from index 0 in the order of SkillKeys, without the empty first slot that the stars
    // have.
    for (std::size_t i = 0; i < SkillKeys.size(); ++i) {
        const int column = static_cast<int>(i % 3);
        const float y = 130.0f - static_cast<float>(i / 3) * 70.0f;
        skill->skill.emplace_back(state("Skill" + std::to_string(i), at, column, y, SkillKeys[i]));
    }
    const Engine::Ref<UIPopupCardFilterController> owner(&controller);
    button("SkillDefault", at, {0, -200}, T::ResetKey, [owner] {
        if (owner) {
            owner->OnClickSkillDefault();
        }
    });
}

// Makes the root's components first, as the page functions write into the controller and bind
// their buttons to it and to the view.
void build(Engine::SceneObject& root) {
    constexpr Vec2 size{T::Width, T::Height};
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta(size);
    auto* inner = root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<UIPopupCardFilterView>();
    auto* controller = root.AddComponent<UIPopupCardFilterController>();
    controller->popup = inner;
    controller->view = view;
    view->objTop = P::Rect("Top", root.GetTransform(), {}, size)->GetSceneObject();
    view->objSkill = P::Rect("Skill", root.GetTransform(), {}, size)->GetSceneObject();
    topView(view->objTop.Get(), *controller, *view);
    skillView(view->objSkill.Get(), *controller);
    // Has to follow the two assignments above: show skips an unset object, so an earlier call
    // would leave both pages as they were made, with neither switched off.
    view->ShowTop();
    P::InkTexts(root);
}

}  // namespace CardSortParts
}  // namespace

// Passes build on as a function, leaving the call to the template.
std::shared_ptr<Engine::Template> UIPopupCardSortTemplate::Make() {
    return std::make_shared<Engine::Template>(Name, CardSortParts::build);
}

}  // namespace Brevant::Scenes::Cards
