/*
 * Builds the login bonus's objects in code: the sheet with its frame, strip and buttons, the cell
 * of one day, and the popup of today's reward. Each builder adds components to the root it is
 * given, hangs child objects below it and stores references to them in the controller, view or
 * item, which find their parts through those fields. Texts and pictures that depend on the
 * campaign stay unset here and are filled in when the sheet runs. Sheet and Set wrap the builders
 * as named templates, so the names given here are part of how the objects are found.
 */
#include "scenes/home/loginbonus/LoginBonusTemplates.h"

#include <string>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/KeyframeClip.h"
#include "engine/animation/StateAnimator.h"
#include "engine/events/CanvasHitTest.h"
#include "engine/layout/LayoutSizes.h"
#include "engine/layout/RowLayout.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/defines/UIDefine.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/loginbonus/LoginBonusItem.h"
#include "scenes/home/loginbonus/ScrollableLoginBonusController.h"
#include "scenes/home/loginbonus/UIPopupGetLoginBonusController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/common/TemplateText.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/CenterOnChild.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace {

using Engine::Color;
using Engine::Vec2;
using Localizer::LocalizeUtil;
using P = UI::PopupTemplateParts;
using T = LoginBonusTemplates;

constexpr Vec2 FrameSize{680.0f, 1000.0f};
// The strip shows three whole days: three cells and two gaps take 3 * 190 + 2 * 16 = 602 of its
// 640 units.
constexpr Vec2 StripSize{640.0f, 320.0f};
constexpr Vec2 CellSize{190.0f, 300.0f};
constexpr float CellSpacing = 16.0f;
constexpr Vec2 PopupSize{520.0f, 420.0f};
constexpr Color ShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color FrameColor{1.0f, 0.97f, 0.9f, 1.0f};
constexpr Color CellColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color DayColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color GotColor{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color SkipColor{0.6f, 0.6f, 0.6f, 1.0f};
constexpr Color ShareColor{0.35f, 0.62f, 0.95f, 1.0f};
constexpr Color CloseColor{0.93f, 0.36f, 0.47f, 1.0f};
// Above the screen and Home's notices, under the popups the sheet opens.
constexpr int SheetSortingOrder = static_cast<int>(Define::UIDefine::Priority::Dialog) - 1;

// The text ignores touches, so a label lying over a button or a day's cell does not take the press
// or drag meant for what is behind it.
Engine::TextWidget* label(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize,
                          Color color = P::TextColor) {
    Engine::TextWidget* text = UI::TemplateText::Add(*P::Rect(name, parent, offset, size)->GetSceneObject(), fontSize,
                                                     Engine::TextAlignment::MiddleCenter, color);
    text->SetHitTarget(false);
    return text;
}

// Owner is deduced from both the pointer and the method, so the method has to be declared in the
// owner's own class and not in a base. The handler holds a Ref and tests it on each press, so a
// press that arrives after the owner is destroyed does nothing.
template <class Owner>
void bind(UI::UIButton* button, Owner* owner, void (Owner::*press)()) {
    button->Clicked.Connect([self = Engine::Ref<Owner>(owner), press] {
        if (self) {
            (self.Get()->*press)();
        }
    });
}

// Today's stamp comes down on the cell, then the popup opens.
std::shared_ptr<const Engine::AnimationGraph> gotGraph() {
    // The curves name the child "AlreadyGot" that dayCell creates, so renaming it there means
    // renaming it here too.
    auto clip = std::make_shared<Engine::KeyframeClip>("LoginBonusGot", T::GotSeconds, false);
    // The stamp starts inactive, so the clip has to switch it on for its whole length before its
    // scale can be seen.
    clip->AddCurve({"AlreadyGot", Engine::ClipProperty::Active, "", Engine::Curve::Constant(1.0f)});
    clip->AddCurve({"AlreadyGot", Engine::ClipProperty::ScaleX, "", Engine::Curve::Linear({{0.0f, 2.0f}, {0.3f, 1.0f}})});
    clip->AddCurve({"AlreadyGot", Engine::ClipProperty::ScaleY, "", Engine::Curve::Linear({{0.0f, 2.0f}, {0.3f, 1.0f}})});
    // The stamp shrinks from double to normal size by 0.3 seconds, and the event follows at 0.5,
    // which leaves 0.2 seconds to see it settled. The event's time has to stay within the clip's
    // 0.6 seconds.
    clip->AddEvent({.name = LoginBonusItem::ShowPopupEvent, .time = T::ShowPopupAt});
    Engine::AnimatorLayer layer;
    // Idle has no clip, so the cell keeps whatever state its item gave it until the bool parameter
    // lets the animator move on to Got.
    layer.states.push_back({.name = "Idle"});
    layer.states.push_back({.name = "Got", .clip = clip});
    layer.transitions.push_back(
        {.from = "Idle", .to = "Got", .conditions = {{.parameter = LoginBonusItem::AnimLoginBonus}}});
    return std::make_shared<Engine::AnimationGraph>(
        std::vector<Engine::AnimatorParameter>{{.name = LoginBonusItem::AnimLoginBonus, .kind = Engine::AnimatorParameterKind::Bool}},
        std::vector<Engine::AnimatorLayer>{layer});
}

// Builds one day's cell. LoginBonusItem and the animator both sit on the root: the item handles
// the animation's event, and the clip's paths start at that object.
void dayCell(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta(CellSize);
    // The row does not size its children, so the cell states its own size both as its rectangle
    // and as its preferred size.
    root.AddComponent<Engine::LayoutSizes>()->SetPreferredSize(CellSize.x, CellSize.y);
    root.AddComponent<Engine::ImageWidget>()->SetColor(CellColor);
    auto* item = root.AddComponent<LoginBonusItem>();
    Engine::Transform* at = root.GetTransform();
    Engine::SceneObject* block = P::Rect("DayBlock", at, {0.0f, 115.0f}, {CellSize.x, 60.0f})->GetSceneObject();
    block->AddComponent<Engine::ImageWidget>()->SetColor(DayColor);
    const std::string day = LocalizeUtil::GetString(T::DayLabel);
    // Both day labels fill the same rectangle and carry the same format text, one larger for today
    // and one smaller for the other days, so just one of them should be visible at a time.
    item->currentDay = label("CurrentDay", block->GetTransform(), {}, {CellSize.x, 60.0f}, 34, Color::White());
    item->currentDay->SetText(day);
    item->otherDay = label("OtherDay", block->GetTransform(), {}, {CellSize.x, 60.0f}, 26, Color::White());
    item->otherDay->SetText(day);
    item->objDayBlock = block;
    item->thumbnail = P::Picture("Thumbnail", at, {0.0f, 5.0f}, {140.0f, 140.0f});
    // The card's holder covers the same square as the thumbnail, so either kind of picture appears
    // in the same place.
    item->transCard = P::Rect("Card", at, {0.0f, 5.0f}, {140.0f, 140.0f})->GetTransform();
    item->count = label("Count", at, {0.0f, -110.0f}, {CellSize.x, 50.0f}, 30);
    item->count->SetText(LocalizeUtil::GetString(T::CountLabel));
    Engine::SceneObject* got = P::Image("AlreadyGot", at, {}, CellSize, GotColor)->GetSceneObject();
    label("Label", got->GetTransform(), {}, CellSize, 36, Color::White())->SetText(LocalizeUtil::GetString(T::GotLabel));
    // A day starts out as not received. The label is a child of the stamp, so it is hidden, shown
    // and scaled together with it.
    got->SetActive(false);
    item->alreadyGot = got;
    auto* animator = root.AddComponent<Engine::StateAnimator>();
    animator->SetGraph(gotGraph());
    item->gotAnimation = animator;
}

// Builds the popup of today's reward, with the picture or card above the item's name and quantity.
// The quantity label is given the same format text as the one in the day's cell, while the name is
// left empty.
void rewardPopup(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta(PopupSize);
    root.AddComponent<UI::UIPopupInner>();
    auto* popup = root.AddComponent<UIPopupGetLoginBonusController>();
    auto* view = root.AddComponent<UIPopupGetLoginBonusView>();
    popup->view = view;
    Engine::Transform* at = root.GetTransform();
    view->image = P::Picture("Image", at, {0.0f, 60.0f}, {200.0f, 200.0f});
    view->transCard = P::Rect("Card", at, {0.0f, 60.0f}, {200.0f, 200.0f})->GetTransform();
    view->itemName = label("ItemName", at, {0.0f, -100.0f}, {PopupSize.x - 40.0f, 50.0f}, 32);
    view->countText = label("Count", at, {0.0f, -160.0f}, {PopupSize.x - 40.0f, 50.0f}, 32);
    view->countText->SetText(LocalizeUtil::GetString(T::CountLabel));
}

// The strip's scroll area is off and the close unusable until today's popup was closed; skip waits for
// the strip's pictures.
void sheet(Engine::SceneObject& root) {
    UI::ScreenCanvas::Add(root)->SetSortingOrder(SheetSortingOrder);
    root.AddComponent<Engine::CanvasHitTest>();
    auto* controller = root.AddComponent<ScrollableLoginBonusController>();
    controller->initWhenAwake = true;
    auto* view = root.AddComponent<ScrollableLoginBonusView>();
    controller->view = view;
    // A size of zero between anchors at opposite corners stretches the shade over the whole root,
    // whatever the screen's size.
    Engine::LayoutRect* shade = P::Rect("Shade", root.GetTransform(), {}, {0.0f, 0.0f});
    shade->SetAnchorMin({0.0f, 0.0f});
    shade->SetAnchorMax({1.0f, 1.0f});
    shade->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(ShadeColor);

    // The names Frame, Skip, Share and Close make up the paths that LoginBonusTemplates declares,
    // so they have to change together.
    Engine::SceneObject* frame = P::Image("Frame", root.GetTransform(), {}, FrameSize, FrameColor)->GetSceneObject();
    auto* scaleIn = frame->AddComponent<Engine::TweenPlayer>();
    // The view restarts this tween when the strip is shown, growing the frame from 80 percent to
    // full size in 0.2 seconds.
    scaleIn->SetRange(Engine::TweenPlayerProperty::LocalScale, {0.8f, 0.8f, 1.0f}, {1.0f, 1.0f, 1.0f});
    scaleIn->SetDuration(0.2f);
    view->tweenScale = scaleIn;
    Engine::Transform* at = frame->GetTransform();
    view->backGround = P::Picture("BackGround", at, {}, {FrameSize.x - 20.0f, FrameSize.y - 20.0f});
    view->backGround->templateImage->SetColor(Color::White());
    // The title, term and attention labels get their texts from the view's Initialize.
    view->title = label("Title", at, {0.0f, 440.0f}, {FrameSize.x - 40.0f, 60.0f}, 42);
    view->labelTerm = label("Term", at, {0.0f, 385.0f}, {FrameSize.x - 40.0f, 40.0f}, 24);
    view->labelAttension = label("Attension", at, {0.0f, 330.0f}, {FrameSize.x - 40.0f, 50.0f}, 28, CloseColor);
    // The block starts visible, and Initialize hides it for a campaign whose display type is not
    // the normal one.
    Engine::SceneObject* normal = P::Rect("NormalBlock", at, {0.0f, 260.0f}, {FrameSize.x - 40.0f, 50.0f})->GetSceneObject();
    label("Label", normal->GetTransform(), {}, {FrameSize.x - 40.0f, 50.0f}, 28)->SetText(LocalizeUtil::GetString(T::NormalLabel));
    view->objNormalBlock = normal;

    Engine::SceneObject* area = P::Rect("Scroll", at, {0.0f, 40.0f}, StripSize)->GetSceneObject();
    auto* scroll = area->AddComponent<Engine::ScrollArea>();
    scroll->SetAxes(true, false);
    // The days beside the strip stay out of sight.
    area->AddComponent<Engine::ClipRect>();
    // The image is fully transparent and serves as a surface to touch, so that a drag can also
    // begin in the gaps between the days.
    area->AddComponent<Engine::ImageWidget>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // The row starts at the middle, so that an offset of minus half a cell centres the first day.
    Engine::LayoutRect* row = P::Rect("Content", area->GetTransform(), {}, {CellSize.x, CellSize.y});
    // With the pivot on the row's left edge, day n counted from zero is centred at an offset of
    // -(95 + n * 206): -95 for the first day, -301 for the second.
    row->SetPivot({0.0f, 0.5f});
    scroll->SetContent(row);
    auto* layout = row->GetSceneObject()->AddComponent<Engine::RowLayout>();
    layout->SetSpacing(CellSpacing);
    // The cells keep the size they set themselves and are not spread out, so the distance from one
    // day to the next stays 190 + 16 = 206.
    layout->SetControlsChildSize(false, false);
    layout->SetForcesChildExpand(false, false);
    scroll->SetEnabled(false);
    controller->rect = scroll;
    controller->layoutGroup = layout;
    view->contentRoot = row->GetTransform();
    // The view moves the strip through this component while the player's own scrolling is still
    // off.
    view->centerOnChild = area->AddComponent<UI::CenterOnChild>();
    view->centerOnChild->scrollRect = scroll;

    // Skip becomes usable in the view's showStrip, and only when the strip has a cell for today.
    view->buttonSkip = UI::LabelledButton::Add("Skip", at, {-170.0f, -300.0f}, {260.0f, 90.0f}, SkipColor,
                                               LocalizeUtil::GetString(T::SkipLabel), 32);
    view->buttonSkip->SetInteractable(false);
    bind(view->buttonSkip.Get(), controller, &ScrollableLoginBonusController::OnSkipButtonclicked);
    // Initialize hides this button for a campaign that is not to be shared.
    view->shareButton = UI::LabelledButton::Add("Share", at, {170.0f, -300.0f}, {260.0f, 90.0f}, ShareColor,
                                                LocalizeUtil::GetString(T::ShareLabel), 32);
    bind(view->shareButton.Get(), controller, &ScrollableLoginBonusController::OnTweetButtonClicked);
    controller->closeButton = UI::LabelledButton::Add("Close", at, {0.0f, -420.0f}, {320.0f, 100.0f}, CloseColor,
                                                      LocalizeUtil::GetString(T::CloseLabel), 36);
    // This is more than looks: IsClosable reads the same flag, so the sheet cannot be closed until
    // OnGotPresentEvent sets it.
    controller->closeButton->SetInteractable(false);
    bind(controller->closeButton.Get(), controller, &ScrollableLoginBonusController::OnCloseButtonClicked);
}

}  // namespace

// The name has to match the last part of the path the sheet is loaded by, "Home/LoginBonus".
std::shared_ptr<Engine::Asset> LoginBonusTemplates::Sheet() {
    return std::make_shared<Engine::Template>("LoginBonus", sheet);
}

// The day cell and the popup are looked up by these names within the "LoginBonus" set.
std::vector<std::shared_ptr<Engine::Asset>> LoginBonusTemplates::Set() {
    return {std::make_shared<Engine::Template>("PartsLoginBonusItem", dayCell),
            std::make_shared<Engine::Template>("PopUpLoginBonus", rewardPopup)};
}

}  // namespace Brevant::Scenes::Home
