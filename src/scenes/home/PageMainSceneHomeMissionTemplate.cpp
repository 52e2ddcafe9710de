/*
 * Builds the mission wheel's objects in code and wires them to the components that run them. Make
 * and MakeCell each wrap a builder function in a template, and the builder fills the root object
 * it is handed. missionWheel adds the view early, since toggle, tutorialIcon and wheel store what
 * they make in its fields, and wheel also gives it the cell template from which the view makes its
 * ring. Clicks and drags reach the view or the cell through lambdas that hold a Ref and test it
 * before the call.
 */
#include "scenes/home/PageMainSceneHomeMissionTemplate.h"

#include "engine/events/CanvasHitTest.h"
#include "engine/events/EventRelay.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/ScrollArea.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/home/PageHomeMissionListPrefab.h"
#include "scenes/home/PageMainSceneHomeMissionView.h"
#include "scenes/teamedit/memberlist/UIToggleButton.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/TemplateText.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Home {
namespace MissionWheelParts {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;

// The block's parts are placed from its middle, so its edges lie 375 to either side and 350 above
// and below.
constexpr Vec2 BlockSize{750.0f, 700.0f};
// Cell places are the view's fIconRange of 25° apart. At Radius 700 neighbouring middles are about
// 303 units from each other (2 * 700 * sin 12.5°), so bodies 210 wide keep a gap between them.
constexpr Vec2 CellSize{210.0f, 250.0f};
constexpr Color BlockColor{0.99f, 0.96f, 0.98f, 1.0f};
constexpr Color WheelColor{0.93f, 0.88f, 0.95f, 1.0f};
constexpr Color OpenColor{0.36f, 0.55f, 0.93f, 1.0f};
constexpr Color CloseColor{0.55f, 0.62f, 0.85f, 1.0f};
constexpr Color NormalColor{0.45f, 0.75f, 0.55f, 1.0f};
constexpr Color ExtraColor{0.85f, 0.45f, 0.65f, 1.0f};
constexpr Color TutorialColor{0.98f, 0.75f, 0.3f, 1.0f};
constexpr Color FrameColor{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Color OrbettaColor{0.95f, 0.5f, 0.62f, 1.0f};
constexpr Color SelvarraColor{0.42f, 0.6f, 0.95f, 1.0f};
constexpr Color CellTutorialColor{0.98f, 0.8f, 0.35f, 1.0f};
constexpr Color LogoColor{1.0f, 1.0f, 1.0f, 0.9f};
constexpr Color MarkColor{0.93f, 0.3f, 0.35f, 1.0f};
// The alpha of 0.7 lets the stage picture show through what is laid over it.
constexpr Color ShadeColor{0.2f, 0.2f, 0.25f, 0.7f};
constexpr Color TitleTextColor{1.0f, 1.0f, 1.0f, 1.0f};

// The text is looked up here, while building: the button receives the finished wording and not the
// key.
UI::UIButton* button(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color color,
                     const char* key) {
    return UI::LabelledButton::Add(name, parent, offset, size, color, Localizer::LocalizeUtil::GetString(key), 30);
}

// A text that takes no hits, so a press on it goes to the button or area beneath.
Engine::TextWidget* label(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, int fontSize,
                          Color color) {
    Engine::TextWidget* text = UI::TemplateText::Add(*P::Rect(name, parent, offset, size)->GetSceneObject(), fontSize,
                                                     Engine::TextAlignment::MiddleCenter, color);
    text->SetHitTarget(false);
    return text;
}

// A coloured badge with a word across its whole area. Neither part takes hits, and the image's
// object is returned so that the cell can switch badge and word together through one reference.
Engine::SceneObject* mark(const char* name, Engine::Transform* parent, Vec2 offset, Vec2 size, Color color,
                          const char* text) {
    Engine::ImageWidget* image = P::Image(name, parent, offset, size, color);
    image->SetHitTarget(false);
    Engine::TextWidget* words = label("Text", image->GetSceneObject()->GetTransform(), {}, size, 18, TitleTextColor);
    words->SetText(text);
    return image->GetSceneObject();
}

// The cell's root stays at the wheel's centre and turns; its body stands on the rim, kept upright.
void cell(Engine::SceneObject& root) {
    // Without a size of its own the root is only a pivot: turning it carries the body along the
    // rim.
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({0.0f, 0.0f});
    auto* prefab = root.AddComponent<PageHomeMissionListPrefab>();
    prefab->transThis = root.GetTransform();
    prefab->colorOrbetta = OrbettaColor;
    prefab->colorSelvarra = SelvarraColor;
    prefab->colorTutorial = CellTutorialColor;
    prefab->fCenterSetRange = 15.0f;

    // The body stands Radius above the pivot, so the root's turn alone decides its place on the
    // rim. Its own text is left empty; the cell's words are the separate labels below.
    UI::UIButton* body = UI::LabelledButton::Add("Body", root.GetTransform(), {0.0f, PageMainSceneHomeMissionTemplate::Radius},
                                                 CellSize, FrameColor, "", 20);
    body->Clicked.Connect([prefab = Engine::Ref<PageHomeMissionListPrefab>(prefab)] {
        if (prefab) {
            prefab->OnClick();
        }
    });
    Engine::Transform* at = body->GetSceneObject()->GetTransform();
    // The body goes in here and not the root: the root's turn places the cell, and turning the
    // body against it keeps the picture upright.
    prefab->transRotate = at;
    prefab->imageFrame = body->GetSceneObject()->GetComponent<Engine::ImageWidget>();
    prefab->imageStage = P::Picture("StageImage", at, {0.0f, 20.0f}, {190.0f, 150.0f});
    prefab->imageStage->templateImage->SetHitTarget(false);
    // The stage picture and the logo go into the same list, so the cell can treat them as one
    // group.
    prefab->imageLock.emplace_back(prefab->imageStage->templateImage.Get());
    prefab->imageLogo = P::Image("Logo", at, {-70.0f, 95.0f}, {60.0f, 40.0f}, LogoColor);
    prefab->imageLogo->SetHitTarget(false);
    prefab->imageLock.emplace_back(prefab->imageLogo.Get());
    prefab->textMission = label("MissionCount", at, {0.0f, -78.0f}, {190.0f, 40.0f}, 30, P::TextColor);
    prefab->textLimit = label("Limit", at, {0.0f, -108.0f}, {200.0f, 28.0f}, 18, P::TextColor);
    // The badge words are literals and do not go through the localizer as the button labels do.
    prefab->objNewIcon = mark("New", at, {75.0f, 110.0f}, {70.0f, 34.0f}, MarkColor, "NEW");
    prefab->objExMission = mark("ExMission", at, {-60.0f, -40.0f}, {70.0f, 30.0f}, ExtraColor, "EX");
    prefab->objCollaboMission = mark("Collabo", at, {60.0f, -40.0f}, {70.0f, 30.0f}, TutorialColor, "COLLABO");
    Engine::SceneObject* lock = P::Image("LockIcon", at, {0.0f, 20.0f}, {80.0f, 80.0f}, ShadeColor)->GetSceneObject();
    lock->GetComponent<Engine::ImageWidget>()->SetHitTarget(false);
    prefab->objLockIcon = lock;
    // Has the place and size of the stage picture, so it shades all of it and leaves the count and
    // limit lines below it clear.
    prefab->objNoOpen = P::Image("NoOpen", at, {0.0f, 20.0f}, {190.0f, 150.0f}, ShadeColor)->GetSceneObject();
    prefab->objNoOpen->GetComponent<Engine::ImageWidget>()->SetHitTarget(false);
}

// Both buttons take the same 200 by 64 place. No click is connected here: the view hands the
// switch its handler in OnStart and sets its state in showToggle.
void toggle(PageMainSceneHomeMissionView& view, Engine::Transform* parent) {
    Engine::SceneObject* place = P::Rect("ExToggle", parent, {250.0f, 300.0f}, {200.0f, 64.0f})->GetSceneObject();
    auto* switcher = place->AddComponent<TeamEdit::UIToggleButton>();
    // On shows the normal missions and offers the extra ones, off the other way round.
    switcher->on = button("On", place->GetTransform(), {}, {200.0f, 64.0f}, ExtraColor,
                          PageMainSceneHomeMissionTemplate::ExtraLabel);
    switcher->off = button("Off", place->GetTransform(), {}, {200.0f, 64.0f}, NormalColor,
                           PageMainSceneHomeMissionTemplate::NormalLabel);
    view.toggleButton = switcher;
}

// Uses the same component as a ring cell, but with none of the picture, label and badge fields
// that cell() fills. Its record comes from the view's SetUITutorial, through SetRecord and not
// SetUI.
void tutorialIcon(PageMainSceneHomeMissionView& view, Engine::Transform* parent) {
    // A pivot without size, which the view turns to the wheel's start angle in SetUI.
    view.transTutorialCircle = P::Rect("TutorialCircle", parent, {-290.0f, 300.0f}, {0.0f, 0.0f})->GetTransform();
    UI::UIButton* icon = button("TutorialIcon", view.transTutorialCircle.Get(), {}, {150.0f, 64.0f}, TutorialColor,
                                PageMainSceneHomeMissionTemplate::TutorialLabel);
    auto* prefab = icon->GetSceneObject()->AddComponent<PageHomeMissionListPrefab>();
    icon->Clicked.Connect([prefab = Engine::Ref<PageHomeMissionListPrefab>(prefab)] {
        if (prefab) {
            prefab->OnClick();
        }
    });
    view.tutorialIcon = prefab;
}

// The turning part: a drag across it moves the scroll content, whose way drives the wheel.
void wheel(PageMainSceneHomeMissionView& view, Engine::Transform* parent) {
    Engine::SceneObject* circle = P::Rect("CircleCanvas", parent, {0.0f, -40.0f}, {BlockSize.x, 520.0f})->GetSceneObject();
    view.circleCanvas = circle->AddComponent<Engine::Canvas>();
    // Starts switched off while the block waits out of sight. The view enables the canvas on
    // opening and disables it once the closing slide has ended.
    view.circleCanvas->SetEnabled(false);
    Engine::ImageWidget* area = P::Image("Scroll", circle->GetTransform(), {}, {BlockSize.x, 520.0f}, WheelColor);
    Engine::SceneObject* scrollObject = area->GetSceneObject();
    auto* scroll = scrollObject->AddComponent<Engine::ScrollArea>();
    // The content stays empty, as the cells hang under Circle. Its sideways position only measures
    // the drag, and the view turns that into degrees.
    scroll->SetContent(P::Rect("Content", scrollObject->GetTransform(), {}, {BlockSize.x, 520.0f}));
    scroll->SetAxes(true, false);
    // The content is just as wide as the area, so a movement held to its edges would leave a drag
    // no way to go. The wheel has no end and needs the content to travel on freely.
    scroll->SetMovement(Engine::ScrollMovement::Unrestricted);
    view.scroll = scroll;
    auto* relay = scrollObject->AddComponent<Engine::EventRelay>();
    // Both events are needed: without BeginDrag a drag would move the content but not the wheel,
    // and without EndDrag the snap to a cell place would not begin.
    relay->On(Engine::PointerEventKind::BeginDrag, [view = Engine::Ref<PageMainSceneHomeMissionView>(&view)](auto&) {
        if (view) {
            view->mouseDownStart();
        }
    });
    relay->On(Engine::PointerEventKind::EndDrag, [view = Engine::Ref<PageMainSceneHomeMissionView>(&view)](auto&) {
        if (view) {
            view->mouseDownEnd();
        }
    });
    // The pivot lies 660 below the area's middle, so a cell straight above it stands 40 over that
    // middle. The canvas itself sits 40 under the block's middle, which brings such a cell to the
    // block's centre.
    view.transCircle =
        P::Rect("Circle", scrollObject->GetTransform(), {0.0f, -PageMainSceneHomeMissionTemplate::Radius + 40.0f}, {0.0f, 0.0f})
            ->GetTransform();
    view.transParent = P::Rect("Cells", view.transCircle.Get(), {}, {0.0f, 0.0f})->GetTransform();
    // Kept as a template because the view makes new cells each time SetUI rebuilds the ring.
    view.objListPrefab = PageMainSceneHomeMissionTemplate::MakeCell();
}

// Ties the rect to the middle of its parent's bottom edge. An anchored position counts from the
// anchors, so callers set theirs after this call, on the rect it hands back.
Engine::LayoutRect* onBottomEdge(Engine::LayoutRect* rect) {
    rect->SetAnchorMin({0.5f, 0.0f});
    rect->SetAnchorMax({0.5f, 0.0f});
    return rect;
}

// Over the whole screen, whatever its shape: the block and the open button keep to its bottom edge.
void missionWheel(Engine::SceneObject& root) {
    Engine::LayoutRect* whole = Engine::LayoutRect::Ensure(&root);
    whole->SetAnchorMin({0.0f, 0.0f});
    whole->SetAnchorMax({1.0f, 1.0f});
    whole->SetSizeDelta({0.0f, 0.0f});
    // Added before the layout, since the holder's position below reads fOpenHeight from it.
    auto* view = root.AddComponent<PageMainSceneHomeMissionView>();
    // The block waits below the screen's bottom edge, and risen by the wheel's opening height it stands on it.
    Engine::LayoutRect* holder = P::Rect("AnimHolder", root.GetTransform(), {}, {0.0f, 0.0f});
    // The holder takes the waiting offset so that the block can slide from local 0: 700 / 2 - 750
    // = -400 puts the block's top 50 below the edge, and risen by 750 its middle is 350 above it.
    // The block is hidden at rest only while fOpenHeight is at least BlockSize.y.
    onBottomEdge(holder)->SetAnchoredPosition({0.0f, BlockSize.y / 2.0f - view->fOpenHeight});
    Engine::ImageWidget* block = P::Image("AnimBg", holder->GetTransform(), {}, BlockSize, BlockColor);
    view->objAnimBg = block->GetSceneObject();
    Engine::Transform* at = block->GetSceneObject()->GetTransform();
    view->imageCenterTitleBg = P::Image("TitleBg", at, {0.0f, 300.0f}, {320.0f, 64.0f}, FrameColor);
    view->textCenterTitle = label("Title", view->imageCenterTitleBg->GetSceneObject()->GetTransform(), {}, {300.0f, 60.0f}, 28,
                                  TitleTextColor);
    toggle(*view, at);
    tutorialIcon(*view, at);
    wheel(*view, at);
    UI::UIButton* close = button("Close", at, {0.0f, -310.0f}, {240.0f, 64.0f}, CloseColor,
                                 PageMainSceneHomeMissionTemplate::CloseLabel);
    close->Clicked.Connect([view = Engine::Ref<PageMainSceneHomeMissionView>(view)] {
        if (view) {
            view->OnClickCloseMission();
        }
    });
    UI::UIButton* open = button("Open", root.GetTransform(), {}, {360.0f, 100.0f}, OpenColor,
                                PageMainSceneHomeMissionTemplate::OpenLabel);
    // With its middle 80 above the edge the button spans 30 to 130, within the 700 that the open
    // block covers.
    onBottomEdge(open->GetSceneObject()->GetTransform()->GetLayoutRect())->SetAnchoredPosition({0.0f, 80.0f});
    open->Clicked.Connect([view = Engine::Ref<PageMainSceneHomeMissionView>(view)] {
        if (view) {
            view->OnClickOpenMission();
        }
    });
    // Under the block, which covers it while the wheel is open.
    open->GetSceneObject()->GetTransform()->SetAsFirstSibling();
}

}  // namespace MissionWheelParts

std::shared_ptr<Engine::Template> PageMainSceneHomeMissionTemplate::Make() {
    return std::make_shared<Engine::Template>("MissionWheel", MissionWheelParts::missionWheel);
}

std::shared_ptr<Engine::Template> PageMainSceneHomeMissionTemplate::MakeCell() {
    return std::make_shared<Engine::Template>("MissionCell", MissionWheelParts::cell);
}

}  // namespace Brevant::Scenes::Home
