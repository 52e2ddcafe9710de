/*
 * Builds the mission field's object tree in code and connects its parts. Make returns a template
 * whose builder lays out the ground, the decor ring, the path with its dots and spots, the page
 * strip and the directions, then hands them to the layout, the scroll and the view that drive
 * them. The order of building is also the drawing order among siblings, so moving a call can hide
 * one part behind another. Several parts start inactive and wait for the view or the layout to
 * show them.
 */
#include "scenes/pregame/field/MissionFieldTemplate.h"

#include <cmath>
#include <string>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "scenes/pregame/field/CircleDeployer.h"
#include "scenes/pregame/field/CurveLayout.h"
#include "scenes/pregame/field/FixedScrollRect.h"
#include "scenes/pregame/field/MissionFieldAreaClearView.h"
#include "scenes/pregame/field/MissionFieldController.h"
#include "scenes/pregame/field/MissionFieldSpot.h"
#include "scenes/pregame/field/MissionFieldUnit.h"
#include "scenes/pregame/field/MissionFieldView.h"
#include "scenes/pregame/field/MissionObjectRoot.h"
#include "scenes/pregame/field/UIScrollBarView.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::App::PreGame {
namespace {

using Engine::Color;
using Engine::Vec2;

constexpr Color FieldGround{0.55f, 0.78f, 0.45f, 1.0f};
constexpr Color FieldSky{0.62f, 0.82f, 0.96f, 1.0f};
constexpr Color SpotColor{0.98f, 0.72f, 0.30f, 1.0f};
constexpr Color LockColor{0.35f, 0.35f, 0.40f, 1.0f};
constexpr Color ClearColor{0.98f, 0.90f, 0.20f, 1.0f};
constexpr Color FocusColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color DotColor{0.95f, 0.40f, 0.45f, 1.0f};
constexpr Color DecorColor{0.20f, 0.55f, 0.30f, 1.0f};
constexpr Color MarkerColor{0.30f, 0.45f, 0.95f, 1.0f};
constexpr Color StripColor{0.25f, 0.25f, 0.30f, 1.0f};
constexpr float PointSide = 24.0f;
// Shared out as twenty slots of 40, one for each spot of a page; makePoint and the position mark
// both rely on that width.
constexpr float StripWidth = 800.0f;
// Goes together with the offset of the ring in makeDecor: a change here alone lifts or sinks the
// trees against the path.
constexpr float DecorRadius = 900.0f;

using P = UI::PopupTemplateParts;

Engine::ImageWidget* fieldImage(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                                Color color) {
    auto* image = P::Image(name, parent, offset, size, color);
    // Only the spots and the field itself take touches; the scenery lets them through.
    image->SetHitTarget(false);
    return image;
}

Engine::TextWidget* fieldText(const std::string& name, Engine::Transform* parent, Vec2 offset, Vec2 size,
                              int fontSize) {
    auto* text = P::Rect(name, parent, offset, size)->GetSceneObject()->AddComponent<Engine::TextWidget>();
    // The style is copied, changed and set back as a whole, so the settings not named here keep
    // their defaults.
    Engine::TextStyle style = text->Style();
    style.size = fontSize;
    style.alignment = Engine::TextAlignment::MiddleCenter;
    style.color = Color::White();
    style.outlineWidth = 2;
    text->SetStyle(style);
    return text;
}

MissionFieldSpot* makeSpot(int index, Engine::Transform* content, const std::shared_ptr<Engine::Template>& marker,
                           MissionFieldController* controller) {
    // Has to agree with the layout's spacing and with the pitch MissionFieldSpot::CheckSelect
    // works out, or the focus would drift away from the spots.
    constexpr float pitch = MissionFieldTemplate::SpotSide + MissionFieldTemplate::Spacing;
    // A gentle wave of at most 70 up or down. Spot 3 stands at x 600 and y 70 * sin(2.1), about
    // 60. The dots in Make repeat this formula, so the two must change together.
    const float y = 70.0f * std::sin(static_cast<float>(index) * 0.7f);
    Engine::LayoutRect* rect = P::Rect("Spot" + std::to_string(index), content,
                                         {pitch * static_cast<float>(index), y},
                                         {MissionFieldTemplate::SpotSide, MissionFieldTemplate::SpotSide});
    // Both anchors sit on the content's left edge at mid height, so x counts from that edge
    // however wide the content becomes, and the spot keeps its own size.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    Engine::SceneObject* root = rect->GetSceneObject();
    Engine::Transform* at = root->GetTransform();
    // Made first so that it lies behind the rest; at 190 against the spot's 150 it shows as a rim
    // of 20 around it.
    auto* effect = fieldImage("Focus", at, {}, {190, 190}, FocusColor);
    effect->GetSceneObject()->SetActive(false);
    auto* image = fieldImage("Image", at, {}, {MissionFieldTemplate::SpotSide, MissionFieldTemplate::SpotSide},
                             Color::White());
    // Undoes what fieldImage switched off: this is the one image of the spot that takes touches.
    image->SetHitTarget(true);
    // Covers all but a rim of 15 of the image below. The lock tint goes to spotImage, so it shows
    // on that rim while the face keeps its colour.
    fieldImage("Face", at, {}, {MissionFieldTemplate::SpotSide - 30, MissionFieldTemplate::SpotSide - 30}, SpotColor);
    auto* spot = root->AddComponent<MissionFieldSpot>();
    spot->spotImage = image;
    spot->effectMission = effect->GetSceneObject();
    spot->missionNo = fieldText("No", at, {0, -10}, {140, 60}, 40);
    auto* cleared = fieldImage("Cleared", at, {45, 45}, {50, 50}, ClearColor);
    cleared->GetSceneObject()->SetActive(false);
    spot->clearedIcon = cleared->GetSceneObject();
    // Comes after the number and the clear icon, so the lock is drawn over them.
    auto* locked = fieldImage("Locked", at, {0, 0}, {70, 70}, LockColor);
    locked->GetSceneObject()->SetActive(false);
    spot->lockedIcon = locked->GetSceneObject();
    Engine::LayoutRect* point = P::Rect("CharaPoint", at, {0, 110}, {10, 10});
    // A marker placed here stays unseen until CharaPointActivity switches the point on.
    point->GetSceneObject()->SetActive(false);
    spot->CharactorPoint = point->GetSceneObject()->GetTransform();
    // One marker template is shared by all the spots; each makes its own marker from it in
    // CreateUnits.
    spot->unitPrefab = marker;
    spot->fieldController = controller;
    auto* button = root->AddComponent<UI::UIButton>();
    // The handler holds a Ref and tests it at each click instead of keeping a bare pointer to the
    // spot.
    const Engine::Ref<MissionFieldSpot> self(spot);
    button->Clicked.Connect([self] {
        if (self) {
            self->OnClickPoint();
        }
    });
    return spot;
}

ScrollPointView* makePoint(int index, Engine::Transform* strip) {
    // The centre of the slot, counted from the middle of the strip: point 0 stands at -380 and
    // point 19 at 380. The 20 is written out here and for the mark's width, while
    // CurveLayout::ShowSpotMax sets how many points are made, so they have to change together.
    const float x = -StripWidth / 2 + StripWidth / 20.0f * (static_cast<float>(index) + 0.5f);
    Engine::LayoutRect* rect = P::Rect("Point" + std::to_string(index), strip, {x, 0}, {PointSide, PointSide});
    auto* point = rect->GetSceneObject()->AddComponent<ScrollPointView>();
    Engine::Transform* at = rect->GetSceneObject()->GetTransform();
    point->sidePoint = fieldImage("Side", at, {}, {PointSide, PointSide}, Color::White())->GetSceneObject();
    // Open and Clear have the same size and place, with Clear on top: where both are active only
    // Clear is seen.
    point->openPoint = fieldImage("Open", at, {}, {PointSide - 8, PointSide - 8}, SpotColor)->GetSceneObject();
    point->clearPoint = fieldImage("Clear", at, {}, {PointSide - 8, PointSide - 8}, ClearColor)->GetSceneObject();
    return point;
}

UIScrollBarView* makeStrip(Engine::Transform* root) {
    // 40 above the bottom edge of the view, at y -240; with a height of 40 the strip spans -260 to
    // -220.
    Engine::LayoutRect* rect = P::Rect("Strip", root, {0, -MissionFieldTemplate::ViewHeight / 2 + 40},
                                         {StripWidth, 40});
    rect->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(StripColor);
    auto* strip = rect->GetSceneObject()->AddComponent<UIScrollBarView>();
    Engine::Transform* at = rect->GetSceneObject()->GetTransform();
    for (int i = 0; i < CurveLayout::ShowSpotMax; ++i) {
        // Added in index order, so a place in the list is also a place on the strip.
        strip->scrollPointList.emplace_back(makePoint(i, at));
    }
    strip->positionArea = StripWidth;
    // The mark's local x counts from the strip's left edge.
    Engine::Transform* origin =
        P::Rect("PositionArea", at, {-StripWidth / 2, 24}, {0, 0})->GetSceneObject()->GetTransform();
    // One slot wide, 40, like the points' spacing.
    Engine::LayoutRect* mark = P::Rect("Position", origin, {}, {StripWidth / 20.0f, 8});
    // With the pivot at its lower left corner the mark starts at its x: at 0 it spans the first
    // slot, whose point is in the middle of it.
    mark->SetPivot({0, 0});
    mark->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(MarkerColor);
    strip->myPosition = mark->GetSceneObject()->GetTransform();
    // The two numbers stand outside the strip, 50 beyond its ends. The left one spans -495 to
    // -405, which just fits the view's half width of 500.
    strip->startStageNumText = fieldText("Start", at, {-StripWidth / 2 - 50, 0}, {90, 40}, 26);
    strip->endStageNumText = fieldText("End", at, {StripWidth / 2 + 50, 0}, {90, 40}, 26);
    return strip;
}

CircleDeployer* makeDecor(Engine::Transform* root, Engine::LayoutRect* content, CurveLayout* layout) {
    // The centre lies 1020 below the middle of the field, so the radius of 900 brings the top of
    // the ring to 120 below the middle, right where DecorReference stands.
    Engine::LayoutRect* ring = P::Rect("Decor", root, {0, -DecorRadius - 120}, {10, 10});
    auto* deployer = ring->GetSceneObject()->AddComponent<CircleDeployer>();
    Engine::Transform* at = ring->GetSceneObject()->GetTransform();
    for (int i = 0; i < MissionFieldTemplate::DecorCount; ++i) {
        Engine::LayoutRect* child = P::Rect("Tree" + std::to_string(i), at, {}, {10, 10});
        // Hides the parameter of the same name inside the loop only; DecorReference below is again
        // placed under the field.
        auto* root = child->GetSceneObject()->AddComponent<MissionObjectRoot>();
        // Heights run 60, 90, 120 and start over. Raising the crown by half its height keeps its
        // foot on the tree's own origin, whatever the height.
        const float height = 60.0f + 30.0f * static_cast<float>(i % 3);
        root->mainRoot =
            fieldImage("Crown", child->GetSceneObject()->GetTransform(), {0, height / 2}, {50, height}, DecorColor)
                ->GetSceneObject();
    }
    deployer->_radius = DecorRadius;
    // The ring is given the path's content and layout, which is why both have to exist before
    // makeDecor is called.
    deployer->rectTransform = content;
    deployer->curveLayout = layout;
    deployer->mainObj = P::Rect("DecorReference", root, {0, -120}, {4, 4})->GetSceneObject()->GetTransform();
    // The screen is much nearer than a world camera would be; a shorter range keeps a few trees in view.
    deployer->distanceRange = 3;
    return deployer;
}

void makeDirections(Engine::Transform* root, MissionFieldView* view) {
    auto* clear = fieldText("ClearDirection", root, {0, 150}, {600, 120}, 72);
    clear->SetText("CLEAR!");
    view->clearDirection = clear->GetSceneObject()->AddComponent<Engine::StateAnimator>();
    // Both directions share one place on the screen and start hidden; the view holds only their
    // animators.
    clear->GetSceneObject()->SetActive(false);
    auto* open = fieldText("OpenMission", root, {0, 150}, {600, 120}, 56);
    open->SetText("NEXT");
    view->openMissionEffect = open->GetSceneObject()->AddComponent<Engine::StateAnimator>();
    open->GetSceneObject()->SetActive(false);

    // At x 370 and 240 wide it spans 250 to 490, just inside the right edge. Unlike the directions
    // it is left active here.
    auto* reward = fieldImage("RewardInfo", root, {MissionFieldTemplate::ViewWidth / 2 - 130, 210}, {240, 100},
                              StripColor);
    view->rewardInfo = reward->GetSceneObject();
    view->rewardText = fieldText("RewardText", reward->GetSceneObject()->GetTransform(), {30, 0}, {170, 90}, 22);
    // An empty holder for the card, to the left of the text; nothing is put in it here.
    view->transCard = P::Rect("Card", reward->GetSceneObject()->GetTransform(), {-80, 0}, {70, 90})
                          ->GetSceneObject()
                          ->GetTransform();

    view->objListArrowLeft =
        fieldImage("ArrowLeft", root, {-MissionFieldTemplate::ViewWidth / 2 + 30, 0}, {30, 80}, Color::White())
            ->GetSceneObject();
    view->objListArrowRight =
        fieldImage("ArrowRight", root, {MissionFieldTemplate::ViewWidth / 2 - 30, 0}, {30, 80}, Color::White())
            ->GetSceneObject();

    // Covers the whole view and is built last, so it lies over everything else in the field while
    // it is shown.
    auto* area = fieldImage("AreaClear", root, {}, {MissionFieldTemplate::ViewWidth, MissionFieldTemplate::ViewHeight},
                            Color{0.1f, 0.1f, 0.2f, 0.85f});
    auto* areaView = area->GetSceneObject()->AddComponent<MissionFieldAreaClearView>();
    areaView->animator = area->GetSceneObject()->AddComponent<Engine::StateAnimator>();
    areaView->imageTitle = fieldImage("Title", area->GetSceneObject()->GetTransform(), {0, 150}, {620, 110}, ClearColor);
    // A child of the title image, so the words follow whatever the animation does to it.
    fieldText("TitleText", areaView->imageTitle->GetSceneObject()->GetTransform(), {}, {620, 110}, 64)
        ->SetText("AREA CLEAR");
    fieldImage("Leader", area->GetSceneObject()->GetTransform(), {0, -60}, {180, 220}, MarkerColor);
    area->GetSceneObject()->SetActive(false);
    view->areaClearView = areaView;
}

}  // namespace

std::shared_ptr<Engine::Template> MissionFieldTemplate::MakeMarker() {
    return std::make_shared<Engine::Template>("MissionFieldUnit", [](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({80, 110});
        root.AddComponent<Engine::ImageWidget>()->SetColor(MarkerColor);
        // CreateUnits looks for this component on the root of what it makes and adds one only when
        // it is lacking.
        root.AddComponent<MissionFieldUnit>();
        fieldImage("Face", root.GetTransform(), {0, 25}, {50, 40}, Color::White());
    });
}

std::shared_ptr<Engine::Template> MissionFieldTemplate::Make() {
    const auto marker = MakeMarker();
    // The builder captures the marker template by value, which keeps it alive as long as the field
    // template and gives the spots of all fields the same one.
    return std::make_shared<Engine::Template>("MissionField", [marker](Engine::SceneObject& root) {
        Engine::LayoutRect::Ensure(&root)->SetSizeDelta({ViewWidth, ViewHeight});
        // A canvas and hit test of the field's own: a moving field stops the taps on itself alone.
        auto* fieldCanvas = root.AddComponent<Engine::Canvas>();
        auto* hitTest = root.AddComponent<Engine::CanvasHitTest>();
        auto* sky = root.AddComponent<Engine::ImageWidget>();
        sky->SetColor(FieldSky);
        // Drags start on the spots; the sky lets the screen's own buttons over it take their touches.
        sky->SetHitTarget(false);
        Engine::Transform* top = root.GetTransform();
        // Fills the lower half of the view, from -280 up to the middle.
        fieldImage("Ground", top, {0, -ViewHeight / 4}, {ViewWidth, ViewHeight / 2}, FieldGround);
        auto* controller = root.AddComponent<MissionFieldController>();
        auto* view = root.AddComponent<MissionFieldView>();
        controller->view = view;
        view->raycaster = hitTest;
        // Hiding the field switches its canvas off, which takes the whole field off the screen.
        view->hiddenCanvases.push_back(fieldCanvas);

        Engine::LayoutRect* content = P::Rect("Content", top, {}, {ViewWidth, SpotSide});
        // With the pivot on the left edge the content's x is the place of spot 0: at 0 that spot
        // is in the middle of the view, at -200 spot 1 is. CheckSelect counts on this.
        content->SetPivot({0, 0.5f});
        auto* layout = content->GetSceneObject()->AddComponent<CurveLayout>();
        makeDecor(top, content, layout);
        // The decor stands behind the path: the content comes after it.
        content->GetSceneObject()->GetTransform()->SetAsLastSibling();
        layout->spacing = Spacing;
        layout->paddingLeft = 0;
        layout->paddingRight = 0;
        Engine::Transform* path = content->GetSceneObject()->GetTransform();
        for (int i = 0; i < CurveLayout::ShowSpotMax; ++i) {
            // Halfway between spot i and the next, both in x and in height. Dot 0 stands at x 100
            // and y 70 * (sin 0 + sin 0.7) / 2, about 22.5.
            const float x = (SpotSide + Spacing) * (static_cast<float>(i) + 0.5f);
            const float y = 70.0f * (std::sin(static_cast<float>(i) * 0.7f) + std::sin(static_cast<float>(i + 1) * 0.7f)) / 2;
            Engine::LayoutRect* dot = P::Rect("Dot" + std::to_string(i), path, {x, y}, {18, 18});
            dot->SetAnchorMin({0, 0.5f});
            dot->SetAnchorMax({0, 0.5f});
            dot->GetSceneObject()->AddComponent<Engine::ImageWidget>()->SetColor(DotColor);
            dot->GetSceneObject()->SetActive(false);
            // The dots come before the spots under the same parent, so the spots are drawn over
            // them.
            layout->lineObjectList.emplace_back(dot->GetSceneObject());
        }
        for (int i = 0; i < CurveLayout::ShowSpotMax; ++i) {
            layout->missionFildList.emplace_back(makeSpot(i, path, marker, controller));
        }
        // The first spot itself, not a copy: it is in use on the path as well. The list must not
        // be empty here.
        layout->spotTemplate = layout->missionFildList.front();
        layout->unitsPoint = top;
        layout->scrollBarView = makeStrip(top);

        auto* scroll = root.AddComponent<FixedScrollRect>();
        // Only sideways; the waves of the path are in the spots' own heights.
        scroll->SetAxes(true, false);
        scroll->SetMovement(Engine::ScrollMovement::Unrestricted);
        scroll->SetContent(content);
        view->curveLayout = layout;
        view->fixedScrollRect = scroll;
        // Called after the path and the strip, so that the directions and the arrows lie above
        // them.
        makeDirections(top, view);
    });
}

}  // namespace Brevant::App::PreGame
