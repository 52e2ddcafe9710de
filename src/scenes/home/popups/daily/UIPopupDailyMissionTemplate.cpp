/*
 * Builds in code the object trees of the daily mission popup, its rows and its reward
 * confirmation. Set makes the row template first and passes it to the popup's builder, which
 * leaves it in the view as objListPrefab; the view later instantiates it once per mission. The
 * builders create the widgets, then store them in the fields of the row, view or controller
 * component that works with them. Fixed labels are localized while the tree is built, so a tree
 * keeps the wording it was built with.
 */
#include "scenes/home/popups/daily/UIPopupDailyMissionTemplate.h"

#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionController.h"
#include "scenes/home/popups/common/ScrolledColumn.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionGetConfirmController.h"
#include "ui/common/ItemIconTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace {

using Engine::Color;
using Engine::Vec2;
using DailyP = UI::PopupTemplateParts;
using DailyT = UIPopupDailyMissionTemplate;
using UI::ItemIconTemplate;

// Tall enough for four nominal row heights: 180 * 4 = 720.
constexpr float DailyListHeight = DailyT::RowHeight * 4;
constexpr float DailyIconScale = 0.6f;
constexpr Color DailyGaugeBack{0.80f, 0.76f, 0.70f, 1.0f};
constexpr Color DailyGetColor{0.93f, 0.55f, 0.25f, 1.0f};
constexpr Color DailyChallengeColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color DailyCoverColor{0.0f, 0.0f, 0.0f, 0.35f};

// Changes a copy of the style and sets it back, so the size and colour the text was made with
// stay. Hit testing is turned off so that the label does not take a press meant for what lies
// under it.
Engine::TextWidget* dailyCentred(Engine::TextWidget* text) {
    Engine::TextStyle style = text->Style();
    style.alignment = Engine::TextAlignment::MiddleCenter;
    text->SetStyle(style);
    text->SetHitTarget(false);
    return text;
}

// A mark on the row's right: a coloured plate with its catalog text.
Engine::SceneObject* dailyMark(const char* name, Engine::Transform* at, Color color, const char* key) {
    // This is the same rectangle as the collect button's: x = 620 / 2 - 100 = 210, y = -20, 160 by
    // 60. The three marks and the button therefore cover one another, and the row has to choose
    // which of them is active.
    Engine::SceneObject* plate = DailyP::Image(name, at, {DailyT::Width / 2 - 100, -20}, {160, 60}, color)->GetSceneObject();
    dailyCentred(DailyP::Text("Label", plate->GetTransform(), {}, {160, 60}, 24, Color::White()))
        ->SetText(Localizer::LocalizeUtil::GetString(key));
    return plate;
}

// A slider used as a progress bar: the track image carries the slider component, and a child rect
// serves as its fill.
Engine::SliderWidget* dailyGauge(Engine::Transform* at) {
    Engine::ImageWidget* track = DailyP::Image("Gauge", at, {-DailyT::Width / 2 + 170, 10}, {300, 18}, DailyGaugeBack);
    // Starts with no size of its own, since the slider is given this rect as the part that shows
    // its value.
    Engine::LayoutRect* fill = DailyP::Rect("Fill", track->GetSceneObject()->GetTransform(), {}, {0, 0});
    fill->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(DailyP::GetColor);
    auto* slider = track->GetSceneObject()->AddComponent<Engine::SliderWidget>();
    // The value is a fraction, so a count has to be divided by its goal before it is set: 3 of 5
    // is 0.6.
    slider->SetRange(0.0f, 1.0f);
    slider->SetFillRect(fill);
    // Display only: the player must not be able to drag the progress.
    slider->SetInteractable(false);
    return slider;
}

// Builds one mission row on the template's root and fills the fields of its
// UIPopupDailyMissionListPrefab. Texts that depend on the mission stay empty here.
void dailyRow(Engine::SceneObject& root) {
    // The rect and the preferred size are both 600 by 170, so a layout gets the same row size
    // whichever of the two it reads. The 10 units taken off the nominal height keep neighbouring
    // rows apart.
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({DailyT::Width - 20, DailyT::RowHeight - 10});
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(DailyT::Width - 20, DailyT::RowHeight - 10);
    root.AddComponent<Engine::ImageWidget>()->SetColor(DailyP::RowColor);
    auto* prefab = root.AddComponent<UIPopupDailyMissionListPrefab>();
    Engine::Transform* at = root.GetTransform();
    // Works out at -620 / 2 + 20 = -290, the base for the x positions of the description, count
    // and reward icons.
    const float left = -DailyT::Width / 2 + 20;
    prefab->textDailyDesc = DailyP::Text("Description", at, {left + 200, 50}, {400, 50}, 26);
    prefab->sliderProgress = dailyGauge(at);
    prefab->textProgress = DailyP::Text("Progress", at, {left + 420, 10}, {120, 34}, 22);
    // The width is divided by the scale applied below: 400 / 0.6 is about 667, which measures 400
    // again in the row's units. Changing the scale alone in one of the two places would change the
    // visible width of the strip.
    Engine::LayoutRect* items = DailyP::Rect("Items", at, {left + 200, -50}, {400 / DailyIconScale, ItemIconTemplate::Size});
    auto* layout = items->GetSceneObject()->AddComponent<Engine::RowLayout>();
    layout->SetSpacing(8.0f);
    // The layout only places the icons; they keep their own size and are not stretched to fill the
    // strip.
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    items->GetSceneObject()->GetTransform()->SetLocalScale({DailyIconScale, DailyIconScale, 1.0f});
    prefab->transGridItem = items->GetSceneObject()->GetTransform();
    prefab->objChallenge = dailyMark("Challenge", at, DailyChallengeColor, DailyT::ChallengeKey);
    prefab->objCampaign = dailyMark("Campaign", at, DailyP::NowColor, DailyT::CampaignKey);
    prefab->objReceived = dailyMark("Received", at, DailyP::GetColor, DailyT::ReceivedKey);
    prefab->objEnd = DailyP::Image("End", at, {DailyT::Width / 2 - 100, 40}, {40, 40}, DailyP::GetColor)->GetSceneObject();
    // Has the row's own 600 by 170 size, so it shades the whole row when shown.
    Engine::ImageWidget* cover = DailyP::Image("Cover", at, {}, {DailyT::Width - 20, DailyT::RowHeight - 10}, DailyCoverColor);
    // The cover lies across the collect button too, so it must let presses through.
    cover->SetHitTarget(false);
    prefab->imageCover = cover;
    UI::UIButton* get = UI::LabelledButton::Add("Get", at, {DailyT::Width / 2 - 100, -20}, {160, 60}, DailyGetColor,
                                                Localizer::LocalizeUtil::GetString(DailyT::GetKey), 26);
    // Holds a checked reference instead of the bare pointer, so a click that comes after the row
    // component is gone does nothing.
    get->Clicked.Connect([owner = Engine::Ref<UIPopupDailyMissionListPrefab>(prefab)] {
        if (owner) {
            owner->OnClickGet();
        }
    });
    prefab->objCanGet = get->GetSceneObject();
}

}  // namespace

std::shared_ptr<Engine::Template> UIPopupDailyMissionTemplate::MakeRow() {
    return std::make_shared<Engine::Template>("UIPopupDailyMissionListPrefab", dailyRow);
}

std::vector<std::shared_ptr<Engine::Asset>> UIPopupDailyMissionTemplate::Set() {
    // The popup's builder captures this shared pointer by value, which keeps the row template
    // alive as long as the popup template. Popups made from it share the one row template.
    const auto rowTemplate = MakeRow();
    auto popup = std::make_shared<Engine::Template>("UIPopupDailyMission", [rowTemplate](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, DailyListHeight});
        root.AddComponent<UI::UIPopupInner>();
        auto* view = root.AddComponent<UIPopupDailyMissionView>();
        auto* controller = root.AddComponent<UIPopupDailyMissionController>();
        // The controller and the view sit on the same root object, and the controller reaches the
        // list through this field.
        controller->view = view;
        view->transGrid = ScrolledColumn::Add("List", root.GetTransform(), Width, DailyListHeight);
        view->objListPrefab = rowTemplate;
    });
    // The confirmation has no rows of its own: it shows a fixed message and an empty strip, which
    // its controller receives as transGridItem for the rewards.
    auto confirm = std::make_shared<Engine::Template>("UIPopupDailyMissionGetConfirm", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({Width, 260});
        root.AddComponent<UI::UIPopupInner>();
        auto* confirm = root.AddComponent<UIPopupDailyMissionGetConfirmController>();
        dailyCentred(DailyP::Text("Message", root.GetTransform(), {0, 80}, {Width - 40, 50}, 26))
            ->SetText(Localizer::LocalizeUtil::GetString(ConfirmKey));
        Engine::LayoutRect* items = DailyP::Rect("Items", root.GetTransform(), {0, -30}, {Width - 40, 110});
        auto* layout = items->GetSceneObject()->AddComponent<Engine::RowLayout>();
        layout->SetSpacing(16.0f);
        layout->SetControlsChildSize(false, false);
        layout->SetForcesChildExpand(false, false);
        // Keeps a short set of rewards in the middle of the strip instead of at one side.
        layout->SetChildAlignment(Engine::LayoutAlignment::MiddleCenter);
        confirm->transGridItem = items->GetSceneObject()->GetTransform();
    });
    return {popup, confirm};
}

}  // namespace Brevant::Scenes::Home
