/*
 * Builds in code the contents of the card skill list popup and the row that it repeats. The
 * contents' builder puts the controller and the view on one root, links them and gives the view a
 * row template, from which the view later makes a row per skill. Both builders take their sizes
 * from the same constants, so rows and list fit together.
 */
#include "scenes/cards/shared/UIPopupCardSkillListTemplate.h"

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/cards/shared/UIPopupCardSkillListController.h"
#include "scenes/cards/shared/UIPopupCardSkillListPrefab.h"
#include "scenes/cards/shared/UIPopupCardSkillListView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Cards {
namespace {

using Parts = UI::PopupTemplateParts;
using SkillList = UIPopupCardSkillListTemplate;

constexpr Engine::Color SkillIconColor{0.85f, 0.75f, 0.35f, 1.0f};

void skillListRow(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({SkillList::Width, SkillList::RowHeight});
    auto* row = root.AddComponent<UIPopupCardSkillListPrefab>();
    Engine::Transform* at = root.GetTransform();
    // The ground is 590 by 96 in a 600 by 104 row, which leaves a gap of 8 between neighbouring
    // rows. It takes no touches.
    Parts::Image("Ground", at, {}, {SkillList::Width - 10.0f, SkillList::RowHeight - 8.0f}, Parts::RowColor)->SetHitTarget(false);
    row->imageIcon = Parts::Image("Icon", at, {-SkillList::Width / 2.0f + 50.0f, 0.0f}, {64.0f, 64.0f}, SkillIconColor);
    // Measured from the row's centre, the 470 wide texts run from -185 to 285: clear of the icon,
    // which ends at -218, and inside the ground, which ends at 295.
    const float textX = 50.0f;
    const float textWidth = SkillList::Width - 130.0f;
    row->textSkillDirection = Parts::Text("Name", at, {textX, 30.0f}, {textWidth, 34.0f}, 26);
    row->textrequirement = Parts::Text("Requirement", at, {textX, -2.0f}, {textWidth, 28.0f}, 20);
    row->textEffect = Parts::Text("Effect", at, {textX, -30.0f}, {textWidth, 28.0f}, 20);
}

void skillListContents(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({SkillList::Width, SkillList::RowHeight});
    root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<UIPopupCardSkillListView>();
    root.AddComponent<UIPopupCardSkillListController>()->view = view;
    // The root itself is the grid, so when SetList resizes the grid it resizes the whole popup
    // contents.
    view->transGrid = root.GetTransform();
    view->objListPrefab = std::make_shared<Engine::Template>("UIPopupCardSkillListPrefab", skillListRow);
    // Has to equal the height skillListRow gives a row, because SetList spaces the rows by it.
    view->rowHeight = SkillList::RowHeight;
    Engine::TextWidget* none = Parts::Centred(Parts::Text("TextNull", root.GetTransform(), {}, {SkillList::Width, SkillList::RowHeight}, 26));
    none->SetText(Localizer::LocalizeUtil::GetString(SkillList::NoSkillKey));
    // The view switches this object on or off in SetList, depending on whether any row was made.
    view->objTextNull = none->GetSceneObject();
}

}  // namespace

std::shared_ptr<Engine::Asset> UIPopupCardSkillListTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupCardSkillList", skillListContents);
}

}  // namespace Brevant::Scenes::Cards
