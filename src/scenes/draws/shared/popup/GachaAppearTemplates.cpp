/*
 * Builds in code the two popups that list what a draw can give, and the rows they show. The member
 * popup hands its row template to a recycling list, while the point popup has two tabs over a
 * plain column and gives its view a row template to fill it with. The builders create the widgets,
 * store them in the view or row component's fields and link controller and view; the public
 * functions wrap the builders in templates. Texts and counts that depend on the draw are left for
 * later.
 */
#include "scenes/draws/shared/popup/GachaAppearTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/draws/shared/popup/GachaPopUpAppearController.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/layout/LayoutSizes.h"
#include "scenes/draws/shared/popup/GachaPopupTemplates.h"
#include "scenes/draws/shared/popup/PointGachaPopUpAppearanceController.h"
#include "scenes/draws/shared/popup/ScrollListItemGachaAppear.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Gacha::Popup {
namespace {

using P = UI::PopupTemplateParts;
using A = GachaAppearTemplates;
using Localizer::LocalizeUtil;

constexpr float AppearWidth = GachaPopupTemplates::Width;
// 20 less than the popup, which leaves 10 on each side of a centred row.
constexpr float AppearRowWidth = AppearWidth - 20.0f;
// The ground is 8 lower than its row, so neighbouring rows show a gap between them.
constexpr float AppearRowInner = A::RowHeight - 8.0f;
constexpr Engine::Color AppearRateUpColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Engine::Color AppearSkillMaxColor{0.55f, 0.55f, 0.60f, 1.0f};
constexpr Engine::Color AppearMarkText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color AppearTabColor{0.55f, 0.62f, 0.85f, 1.0f};

Engine::TextWidget* appearText(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                               int font) {
    Engine::TextWidget* shown = P::Text(name, at, offset, size, font);
    // Not a hit target, so the text does not take touches meant for what lies around or under it.
    shown->SetHitTarget(false);
    return shown;
}

// A mark with its word, hidden until a row shows it.
Engine::SceneObject* appearMark(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Color color,
                                const char* key) {
    Engine::ImageWidget* mark = P::Image(name, at, offset, {110.0f, 30.0f}, color);
    mark->SetHitTarget(false);
    // The word is a child of the mark, so switching the returned object on or off covers both.
    Engine::TextWidget* word =
        P::Centred(P::Text("Word", mark->GetTransform(), {}, {110.0f, 30.0f}, 18, AppearMarkText));
    word->SetText(LocalizeUtil::GetString(key));
    word->SetHitTarget(false);
    mark->GetSceneObject()->SetActive(false);
    return mark->GetSceneObject();
}

void memberRow(Engine::SceneObject& root) {
    UI::RecyclingListTemplate::RowRoot(root, {AppearRowWidth, A::RowHeight});
    P::Image("Ground", root.GetTransform(), {}, {AppearRowWidth, AppearRowInner}, P::RowColor)->SetHitTarget(false);
    auto* row = root.AddComponent<ScrollListItemGachaAppear>();
    Engine::Transform* at = root.GetTransform();
    const float left = -AppearRowWidth / 2.0f;
    // Offsets run from the row's centre: left + 170 with a width of 320 starts the name 10 inside
    // the left edge. In height the name spans -3 to 31 and the costume -32 to -4, so the two lines
    // do not overlap.
    row->uiTextCharacterName = appearText("CharacterName", at, {left + 170.0f, 14.0f}, {320.0f, 34.0f}, 26);
    row->uiTextCostumeName = appearText("CostumeName", at, {left + 170.0f, -18.0f}, {320.0f, 28.0f}, 20);
    row->gameObjectRateUp = appearMark("RateUp", at, {80.0f, 14.0f}, AppearRateUpColor, "Gacha_RateUp");
    row->gameObjectSkillMax = appearMark("SkillMax", at, {80.0f, -18.0f}, AppearSkillMaxColor, "Gacha_SkillMax");
    // The mirror of the names: 80 in from the right edge with a width of 140 ends 10 inside it,
    // and the right alignment lines the numbers up there.
    Engine::TextWidget* rate = appearText("RateValue", at, {AppearRowWidth / 2.0f - 80.0f, 0.0f}, {140.0f, 40.0f}, 26);
    // A copy is changed and set back, so the size and the other style values stay as they were.
    Engine::TextStyle style = rate->Style();
    style.alignment = Engine::TextAlignment::MiddleRight;
    rate->SetStyle(style);
    row->uiTextRateValue = rate;
    // The handler holds a reference it can test instead of a bare pointer, so a call after the row
    // is gone does nothing. OnUpdateNumber is looked up at call time, so it may be set after the
    // row is built, or not at all.
    const Engine::Ref<ScrollListItemGachaAppear> self(row);
    row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int number) {
        if (self && self->OnUpdateNumber) {
            self->OnUpdateNumber(number, *self);
        }
    });
}

void member(Engine::SceneObject& root) {
    // The 70 above the list's own height are 60 for the total line and 10 below the list.
    const float height = A::ListHeight + 70.0f;
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({AppearWidth, height});
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<GachaPopUpAppearView>();
    root.AddComponent<GachaPopUpAppearController>()->view = view;
    Engine::Transform* at = root.GetTransform();
    const float top = height / 2.0f;
    appearText("TotalLabel", at, {-80.0f, top - 30.0f}, {300.0f, 40.0f}, 26)
        ->SetText(LocalizeUtil::GetString("Gacha_AppearCount"));
    view->totalNumText = appearText("TotalNum", at, {150.0f, top - 30.0f}, {140.0f, 40.0f}, 28);
    // The list's centre lies half its height below the 60 kept for the total. The row count is the
    // whole rows that fit plus 2 for those cut at the top and bottom: a height of 650 with rows of
    // 100 would give 6 + 2 = 8.
    view->commonUIList = UI::RecyclingListTemplate::List(at, {0.0f, top - 60.0f - A::ListHeight / 2.0f},
                                                         {AppearWidth, A::ListHeight}, A::MemberRow(),
                                                         static_cast<int>(A::ListHeight / A::RowHeight) + 2);
}

// Unlike memberRow, this row is made for a plain column and not for recycling, so it sets up its
// own rectangle and has no number listener.
void pointRow(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({AppearRowWidth, A::PointRowHeight});
    // States the size to layouts as well; the rectangle's own size is what the popup's column
    // uses.
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(AppearRowWidth, A::PointRowHeight);
    P::Image("Ground", root.GetTransform(), {}, {AppearRowWidth, A::PointRowHeight - 8.0f}, P::RowColor)
        ->SetHitTarget(false);
    auto* row = root.AddComponent<ScrollListItemPointGachaAppear>();
    Engine::Transform* at = root.GetTransform();
    const float left = -AppearRowWidth / 2.0f;
    row->textGrade = P::Centred(appearText("Grade", at, {left + 60.0f, 0.0f}, {100.0f, 40.0f}, 28));
    row->textItemName = appearText("ItemName", at, {-10.0f, 0.0f}, {300.0f, A::PointRowHeight - 16.0f}, 22);
    Engine::TextWidget* rate = appearText("RateValue", at, {AppearRowWidth / 2.0f - 80.0f, 0.0f}, {140.0f, 40.0f}, 26);
    Engine::TextStyle style = rate->Style();
    style.alignment = Engine::TextAlignment::MiddleRight;
    rate->SetStyle(style);
    row->textRateValue = rate;
}

// Returns the button so that the caller can connect its click. At a width of 200, tabs placed at
// -110 and 110 leave 20 between them.
UI::UIButton* pointTab(const char* name, Engine::Transform* at, float x, const char* key) {
    return UI::LabelledButton::Add(name, at, {x, 0.0f}, {200.0f, 56.0f}, AppearTabColor, LocalizeUtil::GetString(key),
                                   24);
}

void point(Engine::SceneObject& root) {
    // The 130 are made up of 60 for the total line, 60 for the tabs, 4 between tabs and grid, and
    // 6 below the grid.
    const float height = A::ListHeight + 130.0f;
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({AppearWidth, height});
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<PointGachaPopUpAppearanceView>();
    auto* popup = root.AddComponent<PointGachaPopUpAppearanceController>();
    popup->view = view;
    Engine::Transform* at = root.GetTransform();
    const float top = height / 2.0f;
    appearText("TotalLabel", at, {-80.0f, top - 30.0f}, {300.0f, 40.0f}, 26)
        ->SetText(LocalizeUtil::GetString("Gacha_GradeCount"));
    view->totalNumText = appearText("TotalNum", at, {150.0f, top - 30.0f}, {140.0f, 40.0f}, 28);
    Engine::SceneObject* tabs = P::Rect("Tab", at, {0.0f, top - 90.0f}, {AppearWidth, 60.0f})->GetSceneObject();
    // The view keeps the tabs' parent, so one switch shows or hides both tabs.
    view->objTab = tabs;
    // Shared by both click handlers, which do nothing once the controller is gone.
    const Engine::Ref<PointGachaPopUpAppearanceController> self(popup);
    pointTab("TabRare", tabs->GetTransform(), -110.0f, "Gacha_TabRare")->Clicked.Connect([self] {
        if (self) {
            self->RecreateAppearanceListRare();
        }
    });
    pointTab("TabNormal", tabs->GetTransform(), 110.0f, "Gacha_TabNormal")->Clicked.Connect([self] {
        if (self) {
            self->RecreateAppearanceListNormal();
        }
    });
    // The popup starts without tabs; they appear only when objTab is activated.
    tabs->SetActive(false);
    Engine::LayoutRect* grid = P::Rect("Grid", at, {0.0f, top - 124.0f}, {AppearWidth, A::ListHeight});
    // With the pivot on the top edge, top - 124 is where the first row begins, and the rows run
    // down from there.
    grid->SetPivot({0.5f, 1.0f});
    auto* layout = grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    layout->SetSpacing(6.0f);
    layout->SetChildAlignment(Engine::LayoutAlignment::UpperCenter);
    // Rows keep the size pointRow gave them; the column only places them, centred and 6 apart.
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    view->transGrid = grid->GetSceneObject()->GetTransform();
    // The view gets the builder wrapped in a template, not a finished row, so rows can be made
    // once the entries are known.
    view->objListPrefab = std::make_shared<Engine::Template>("ScrollListItemPointGachaAppear", pointRow);
}

}  // namespace

// Each call makes a new template around the same builder, owned by whoever holds the pointer.
std::shared_ptr<Engine::Template> GachaAppearTemplates::Point() {
    return std::make_shared<Engine::Template>("PopUpPointGachaAppearance", point);
}

// Also used by the member popup itself, which passes it to its list.
std::shared_ptr<Engine::Template> GachaAppearTemplates::MemberRow() {
    return std::make_shared<Engine::Template>("ScrollListItemGachaAppear", memberRow);
}

std::shared_ptr<Engine::Template> GachaAppearTemplates::Member() {
    return std::make_shared<Engine::Template>("PopUpAppear", member);
}

}  // namespace Brevant::Scenes::Gacha::Popup
