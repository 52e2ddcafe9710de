/*
 * Builds Home's popups in code and gathers them as named templates. rewardResult and openNotice
 * each receive an empty root, add the dialog and view components, and link the view's fields to
 * the widgets they create. Set wraps these two builders in templates and joins them with the ones
 * other template classes make. Positions are offsets from the parent's centre, with y growing
 * upwards.
 */
#include "scenes/home/HomePopupTemplates.h"

#include "engine/events/CanvasHitTest.h"
#include "engine/layout/ColumnLayout.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ToggleWidget.h"
#include "foundation/defines/UIDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/loginbonus/LoginBonusTemplates.h"
#include "scenes/home/popups/HomeNoticeTemplates.h"
#include "scenes/home/popups/daily/UIPopupDailyMissionTemplate.h"
#include "scenes/home/popups/schedule/UIPopupScheduleAchievementTemplate.h"
#include "scenes/home/popups/stars/UIPopupStarRewardTemplate.h"
#include "scenes/pregame/shared/UIPopupScoreRewardTemplate.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/common/TemplateText.h"
#include "ui/dialogs/UIDialogOpenNotice.h"
#include "ui/dialogs/UIDialogRewardResult.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;

constexpr float RewardWidth = App::PreGame::UIPopupScoreRewardTemplate::Width;
constexpr float RewardHeight = 420.0f;
constexpr Vec2 NoticeSize{640.0f, 900.0f};
constexpr Color ShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color ToggleOffColor{0.85f, 0.85f, 0.85f, 1.0f};
constexpr Color ToggleOnColor{0.93f, 0.36f, 0.47f, 1.0f};
constexpr Color CloseColor{0.55f, 0.62f, 0.85f, 1.0f};

// The content of a popup frame: it adds no canvas, shade or close button of its own.
void rewardResult(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({RewardWidth, RewardHeight});
    root.AddComponent<UI::UIPopupInner>();
    auto* dialog = root.AddComponent<UI::UIDialogRewardResult>();
    auto* view = root.AddComponent<UI::UIDialogRewardResultView>();
    dialog->view = view;
    Engine::Transform* top = root.GetTransform();
    // With a height of 420 the score sits at 210 - 50 = 160 and spans 130 to 190. The grid below
    // is 280 high around -40, from -180 to 100, which leaves 30 between them and 30 to the lower
    // edge. A change to RewardHeight moves both.
    view->score = P::Text("Score", top, {0.0f, RewardHeight / 2 - 50}, {RewardWidth - 60, 60}, 34);
    Engine::LayoutRect* grid = P::Rect("ItemGrid", top, {0.0f, -40.0f}, {RewardWidth - 220, RewardHeight - 140});
    grid->GetSceneObject()->AddComponent<Engine::ColumnLayout>();
    view->transItemGrid = grid->GetSceneObject()->GetTransform();
    // The view keeps this item as the pattern for the reward rows, separate from the grid they
    // belong to.
    view->objItemPrefab = App::PreGame::UIPopupScoreRewardTemplate::MakeHighScoreItem();
}

void label(Engine::SceneObject& on, const char* key, Vec2 offset) {
    Engine::TextWidget* text = UI::TemplateText::Add(*P::Rect("Label", on.GetTransform(), offset, {220, 80})->GetSceneObject(),
                                                     26, Engine::TextAlignment::MiddleCenter, P::TextColor);
    text->SetText(Localizer::LocalizeUtil::GetString(key));
    // The text lies over its parent, so it must not take the taps meant for the control below it.
    text->SetHitTarget(false);
}

// Alone over the screen, on a canvas of its own: a shade that takes the taps meant for what lies under
// it, the notice's picture, and under it the toggle that hides the notice for the day and the close.
void openNotice(Engine::SceneObject& root) {
    // The Dialog priority sets where this canvas sorts among the others, as no popup frame does it
    // here.
    UI::ScreenCanvas::Add(root)->SetSortingOrder(static_cast<int>(Define::UIDefine::Priority::Dialog));
    root.AddComponent<Engine::CanvasHitTest>();
    auto* notice = root.AddComponent<UI::UIDialogOpenNotice>();
    auto* view = root.AddComponent<UI::UIDialogOpenNoticeView>();
    notice->view = view;
    // A zero size with anchors from corner to corner makes the shade fill its parent at any screen
    // size. The picture, toggle and close button hang below it, and NoticeClosePath relies on the
    // names "Shade" and "Close".
    Engine::LayoutRect* shade = P::Rect("Shade", root.GetTransform(), {}, {0, 0});
    shade->SetAnchorMin({0.0f, 0.0f});
    shade->SetAnchorMax({1.0f, 1.0f});
    shade->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(ShadeColor);
    Engine::Transform* at = shade->GetSceneObject()->GetTransform();
    view->noticeImage = P::Picture("NoticeImage", at, {0.0f, 120.0f}, NoticeSize);
    // A notice is a whole picture, opened once it has loaded: shown as drawn, not in an item's stand-in tint.
    view->noticeImage->templateImage->SetColor(Color::White());

    // Toggle and close share a line at -420, spanning -460 to -380, below the picture, which is
    // 900 high around 120 and ends at -330. Across, the toggle covers -290 to -10 and the close
    // button 50 to 290, so they don't overlap.
    Engine::SceneObject* toggle = P::Rect("ShowHideToggle", at, {-150.0f, -420.0f}, {280, 80})->GetSceneObject();
    toggle->AddComponent<Engine::ImageWidget>()->SetColor(ToggleOffColor);
    auto* showHide = toggle->AddComponent<Engine::ToggleWidget>();
    auto* mark = P::Image("On", toggle->GetTransform(), {-110.0f, 0.0f}, {44, 44}, ToggleOnColor);
    mark->SetHitTarget(false);
    // The background keeps the off colour; the mark laid over it is what the toggle uses to show
    // its state. It ends at -88 and the label starts at -80, so the two stay apart.
    showHide->SetMark(mark);
    label(*toggle, HomePopupTemplates::NoticeHideKey, {30.0f, 0.0f});
    view->showHideToggle = showHide;

    UI::UIButton* close = UI::LabelledButton::Add("Close", at, {170.0f, -420.0f}, {240, 80}, CloseColor,
                                                  Localizer::LocalizeUtil::GetString(HomePopupTemplates::NoticeCloseKey), 30);
    // The handler keeps a reference and tests it at the click, so a notice already gone is not
    // called.
    close->Clicked.Connect([owner = Engine::Ref<UI::UIDialogOpenNotice>(notice)] {
        if (owner) {
            owner->OnClose();
        }
    });
}

}  // namespace

std::vector<std::shared_ptr<Engine::Asset>> HomePopupTemplates::Set() {
    // The names given here are what the templates are known by, so a rename must be matched
    // wherever they are loaded.
    std::vector<std::shared_ptr<Engine::Asset>> set{
        std::make_shared<Engine::Template>("UIPopUpRewardResult", rewardResult),
        std::make_shared<Engine::Template>("PopUpEventInformation", openNotice),
        UIPopupStarRewardTemplate::Make(), UIPopupScheduleAchievementTemplate::Make(),
        LoginBonusTemplates::Sheet()};
    // These classes return several templates each, so they are appended one by one after the
    // single ones.
    for (auto& popup : UIPopupDailyMissionTemplate::Set()) {
        set.push_back(std::move(popup));
    }
    for (auto& notice : HomeNoticeTemplates::Set()) {
        set.push_back(std::move(notice));
    }
    return set;
}

}  // namespace Brevant::Scenes::Home
