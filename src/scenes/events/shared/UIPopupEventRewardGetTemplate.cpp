/*
 * Builds both reward popups of the macaron event in code. Make lays out a heading over a grid and
 * gives the controller that grid together with a row template, from which the controller's Open
 * places one row per reward. MakeSp has no list: its controller gets one picture, one card holder
 * and one name text to fill directly. Neither places a reward; both leave the pictures and texts
 * to be filled by the controllers and rows.
 */
#include "scenes/events/shared/UIPopupEventRewardGetTemplate.h"

#include "engine/layout/ColumnLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "scenes/events/shared/UIPopupEventRewardGetController.h"
#include "scenes/events/shared/UIPopupEventSPRewardGetController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::Scenes::Events {
namespace {

using P = UI::PopupTemplateParts;
using RewardGet = UIPopupEventRewardGetTemplate;

constexpr Engine::Vec2 IconSize{80.0f, 80.0f};

// One cleared mission: its number over the reward's name and count, beside the reward's picture.
std::shared_ptr<Engine::Template> rewardGetRow() {
    return std::make_shared<Engine::Template>("UIPopupEventRewardGetListPrefab", [](Engine::SceneObject& root) {
        // The row is 560 by 88: as wide as the grid, and 8 short of RowHeight, which the column's
        // spacing of 8 makes up, so rows follow each other every 96.
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({RewardGet::Width - 40.0f, RewardGet::RowHeight - 8.0f});
        root.AddComponent<Engine::ImageWidget>()->SetColor(P::RowColor);
        auto* row = root.AddComponent<UIPopupEventRewardGetListPrefab>();
        Engine::Transform* at = root.GetTransform();
        Engine::Transform* item = P::Rect("Item", at, {-220.0f, 0.0f}, IconSize)->GetTransform();
        row->transItemParent = item;
        row->imageItem = P::Picture("Icon", item, {}, IconSize);
        // Card holder and item holder share one position and size, since the row's SetUI shows one
        // or the other. The holder starts empty and serves as the parent of the card face made
        // later.
        row->transCard = P::Rect("Card", at, {-220.0f, 0.0f}, IconSize)->GetTransform();
        row->textMission = P::Text("Mission", at, {50.0f, 18.0f}, {420.0f, 36.0f}, 22);
        row->textComment = P::Text("Comment", at, {50.0f, -18.0f}, {420.0f, 40.0f}, 26);
    });
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupEventRewardGetTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupEventRewardGet", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, Height});
        root.AddComponent<UI::UIPopupInner>();
        auto* popup = root.AddComponent<UIPopupEventRewardGetController>();
        // Half the height less 30 puts the heading 180 above the centre.
        P::Centred(P::Text("Heading", root.GetTransform(), {0.0f, Height / 2.0f - 30.0f}, {Width, 44.0f}, 26))
            ->SetText(Heading);
        Engine::SceneObject* grid =
            P::Rect("Grid", root.GetTransform(), {0.0f, -30.0f}, {Width - 40.0f, Height - 80.0f})->GetSceneObject();
        auto* column = grid->AddComponent<Engine::ColumnLayout>();
        // The column neither sizes nor stretches its children, so each row keeps the size set in
        // its own template.
        column->SetControlsChildSize(false, false);
        column->SetForcesChildExpand(false, false);
        column->SetSpacing(8.0f);
        popup->transGrid = grid->GetTransform();
        // This is the row's template, not a row: the grid stays empty until the controller's Open
        // instantiates it.
        popup->objListPrefab = rewardGetRow();
    });
}

std::shared_ptr<Engine::Template> UIPopupEventRewardGetTemplate::MakeSp() {
    return std::make_shared<Engine::Template>("UIPopupEventSPRewardGet", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, Height});
        root.AddComponent<UI::UIPopupInner>();
        auto* popup = root.AddComponent<UIPopupEventSPRewardGetController>();
        Engine::Transform* at = root.GetTransform();
        P::Centred(P::Text("Heading", at, {0.0f, Height / 2.0f - 40.0f}, {Width, 44.0f}, 26))->SetText(ExtraHeading);
        // The icon is placed straight on the root without a parent of its own, so the controller
        // hides the picture's own object when the reward is a card. The card holder lies on the
        // same spot.
        popup->imageItem = P::Picture("Icon", at, {0.0f, 20.0f}, {160.0f, 160.0f});
        popup->transCard = P::Rect("Card", at, {0.0f, 20.0f}, {160.0f, 160.0f})->GetTransform();
        popup->textItemName = P::Centred(P::Text("Name", at, {0.0f, -130.0f}, {Width - 40.0f, 50.0f}, 28));
    });
}

}  // namespace Brevant::Scenes::Events
