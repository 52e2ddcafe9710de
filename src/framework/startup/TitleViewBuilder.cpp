/*
 * Creates the objects of the title page and stores in the view those that have to be reached
 * later. Build runs three steps under the view's transform: the art, the start tap with its
 * animated prompt, and the buttons with the two text lines. Clicks go to the page controller
 * through TitlePopupColumn::Bound, except the support button's, which opens its popup directly.
 * Texts, pictures and states that depend on the player are left for others to set through the
 * view's fields.
 */
#include "framework/startup/TitleViewBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/StateAnimator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "framework/serviceend/UIPopupTitleContactController.h"
#include "framework/startup/PageMainSceneTitleController.h"
#include "framework/startup/PageMainSceneTitleView.h"
#include "framework/startup/SceneTitleAnim.h"
#include "framework/startup/StretchedRect.h"
#include "framework/startup/TitlePopupColumn.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Core::Scene {
namespace {

constexpr Engine::Color kGround{1.0f, 0.91f, 0.95f, 1.0f};
constexpr Engine::Color kButton{1.0f, 0.49f, 0.71f, 1.0f};
constexpr Engine::Color kInk{0.35f, 0.22f, 0.30f, 1.0f};
// Alpha 0 keeps the start button's image invisible, so the art below it shows through.
constexpr Engine::Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Engine::Vec2 kBottomButton{210.0f, 90.0f};
constexpr Engine::Vec2 kCornerButton{120.0f, 120.0f};

// A box of the given size whose centre sits at `position` from the anchor, both in reference pixels.
Engine::SceneObject* placed(const char* name, Engine::Transform* parent, Engine::Vec2 anchor,
                            Engine::Vec2 size, Engine::Vec2 position) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    Engine::LayoutRect* rect = Engine::LayoutRect::Ensure(object);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSize(size.x, size.y);
    rect->SetAnchoredPosition(position);
    return object;
}

Engine::TextStyle textStyle(int size, Engine::Color color, Engine::TextAlignment alignment) {
    Engine::TextStyle style;
    style.size = size;
    style.color = color;
    style.alignment = alignment;
    return style;
}

// A text only shows: a tap on it reaches what lies under it, so that the words "TOUCH START" start as
// the page around them does.
Engine::TextWidget* text(Engine::SceneObject* object, const std::string& value,
                         const Engine::TextStyle& style) {
    auto* widget = object->AddComponent<Engine::TextWidget>();
    widget->SetStyle(style);
    widget->SetText(value);
    widget->SetHitTarget(false);
    return widget;
}

// The image and the button sit on the same object, so the image's rectangle is the button's;
// callers that need the image can fetch it from that object.
UI::UIButton* button(Engine::SceneObject* object, Engine::Color color, std::function<void()> onClick) {
    object->AddComponent<Engine::ImageWidget>()->SetColor(color);
    auto* widget = object->AddComponent<UI::UIButton>();
    widget->Clicked.Connect(std::move(onClick));
    return widget;
}

// The caption covers the whole button, but text() takes it out of hit testing, so a tap on the
// words still reaches the button.
void labelled(Engine::SceneObject* object, const std::string& label) {
    Engine::SceneObject* caption = Engine::SceneObject::Create("Label", object->GetTransform());
    StretchedRect(caption);
    text(caption, label, textStyle(30, Engine::Color::White(), Engine::TextAlignment::MidlineCenter));
}

// The name is joined to the folder, so "logo" loads "Title/logo".
std::shared_ptr<Engine::Sprite> picture(const char* name) {
    return Engine::Resources::Load<Engine::Sprite>(std::string(TitleViewBuilder::PictureFolder) + "/" + name);
}

// The title waits in "Idle" until its page plays "Top".
std::shared_ptr<const Engine::AnimationGraph> titleAnimation() {
    // One string names the trigger, the state it leads to and the transition's condition. They
    // have to stay equal, or the page's trigger would no longer move the animation.
    const std::string top(PageMainSceneTitleView::TopTrigger);
    Engine::AnimatorParameter trigger;
    trigger.name = top;
    trigger.kind = Engine::AnimatorParameterKind::Trigger;
    Engine::AnimatorLayer layer;
    layer.states = {{.name = "Idle"}, {.name = top}};
    // The only transition leads out of "Idle"; the graph has no way back once "Top" is entered.
    layer.transitions = {{.from = "Idle", .to = top, .conditions = {{.parameter = top}}}};
    return std::make_shared<const Engine::AnimationGraph>(std::vector{trigger}, std::vector{layer});
}

// Both kinds of art are built and neither is hidden here; each has its own root object in the
// view, so one can be shown in place of the other.
void buildArt(PageMainSceneTitleView& view, Engine::Transform* page) {
    view.objNormal = Engine::SceneObject::Create("Normal", page);
    StretchedRect(view.objNormal.Get());
    view.objNormal->AddComponent<Engine::ImageWidget>()->SetColor(kGround);
    // The logo hangs from the middle of the top edge: centred 330 below it and 300 high, it spans
    // 180 to 480 from the top.
    auto* logo =
        placed("Logo", view.objNormal->GetTransform(), {0.5f, 1.0f}, {560.0f, 300.0f}, {0.0f, -330.0f})
            ->AddComponent<Engine::ImageWidget>();
    logo->SetSprite(picture("logo"));
    logo->SetPreserveAspect(true);

    view.objColabo = Engine::SceneObject::Create("Colabo", page);
    StretchedRect(view.objColabo.Get());
    // The slots are created under view.objColabo, so that field must be set before the first call.
    // Each one covers the page and starts without a picture.
    auto slot = [&view](const char* name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, view.objColabo->GetTransform());
        StretchedRect(object);
        return object->AddComponent<UI::UIImageRootObject>();
    };
    view.imageBgOrbetta = slot("BgOrbetta");
    view.imageBgSelvarra = slot("BgSelvarra");
}

// The start button covers the page and the prompt is created after it, over it. The prompt takes
// no hits, so tapping the words presses the button.
void buildStart(PageMainSceneTitleView& view, PageMainSceneTitleController& page, Engine::Transform* parent) {
    Engine::SceneObject* start = Engine::SceneObject::Create("StartButton", parent);
    StretchedRect(start);
    view.startButton =
        button(start, kClear, TitlePopupColumn::Bound(&page, &PageMainSceneTitleController::OnStartButton));

    Engine::SceneObject* animation = Engine::SceneObject::Create("TitleAnim", parent);
    StretchedRect(animation);
    view.animator = animation->AddComponent<Engine::StateAnimator>();
    view.animator->SetGraph(titleAnimation());
    animation->AddComponent<SceneTitleAnim>();
    // The prompt is a child of the animated object, not of the start button, so the animation can
    // move or fade it without touching the tap area.
    text(placed("TouchStart", animation->GetTransform(), {0.5f, 0.0f}, {600.0f, 80.0f}, {0.0f, 420.0f}),
         "TOUCH START", textStyle(44, kInk, Engine::TextAlignment::MidlineCenter));
}

void buildButtons(PageMainSceneTitleView& view, PageMainSceneTitleController& page,
                  Engine::Transform* parent) {
    using Page = PageMainSceneTitleController;
    // Centred 90 from the left and top edges with a side of 120, the button keeps 30 free on both
    // sides; the sign-in button mirrors it at the right.
    Engine::SceneObject* support =
        placed("SupportButton", parent, {0.0f, 1.0f}, kCornerButton, {90.0f, -90.0f});
    button(support, kButton, [] { UIPopupTitleContactController::Open(); });
    labelled(support, "サポート");
    view.objSupportButton = support;

    Engine::SceneObject* signIn = placed("GPSButton", parent, {1.0f, 1.0f}, kCornerButton, {-90.0f, -90.0f});
    // White leaves the picture's own colours unchanged, as an image's colour tints its sprite.
    button(signIn, Engine::Color::White(), TitlePopupColumn::Bound(&page, &Page::OnGPSButton));
    // button() returns the button and not its image, so the image is fetched from the object. It
    // gets no sprite here: the view receives both pictures and the image to put them on.
    view.gpsButton = signIn->GetComponent<Engine::ImageWidget>();
    view.gpsButton->SetPreserveAspect(true);
    view.signInImage = picture("signin");
    view.signOutImage = picture("signout");

    // The offsets are from the middle of the screen. Buttons 210 wide at steps of 240 leave gaps
    // of 30, and the row reaches 345 to each side, 30 short of the edges of a 750 wide screen.
    const struct {
        const char* name;
        const char* label;
        void (Page::*handler)();
        float x;
    } row[] = {{"MenuButton", "メニュー", &Page::OnMenuButton, -240.0f},
               {"CameraButton", "フォト", &Page::OnCameraButton, 0.0f},
               {"CollectionButton", "図鑑", &Page::OnCollectionButton, 240.0f}};
    for (const auto& entry : row) {
        Engine::SceneObject* object =
            placed(entry.name, parent, {0.5f, 0.0f}, kBottomButton, {entry.x, 190.0f});
        // Bound copies the handler pointer, so the clicks do not depend on this local table after
        // the function returns.
        button(object, kButton, TitlePopupColumn::Bound(&page, entry.handler));
        labelled(object, entry.label);
    }

    // Both lines start empty and are filled through the view. Each is 340 wide and centred 190
    // from its side, so it covers 20 to 360 from that edge and the two stay 30 apart on a 750 wide
    // screen.
    view.applicationVarsionText =
        text(placed("Version", parent, {0.0f, 0.0f}, {340.0f, 48.0f}, {190.0f, 60.0f}), "",
             textStyle(24, kInk, Engine::TextAlignment::MiddleLeft));
    view.userIdText = text(placed("UserId", parent, {1.0f, 0.0f}, {340.0f, 48.0f}, {-190.0f, 60.0f}), "",
                           textStyle(24, kInk, Engine::TextAlignment::MiddleRight));
}

}  // namespace

// The order decides what lies on top: the start button covers the whole page, so the other buttons
// are created after it to receive their own taps. The art comes first, as the ground under
// everything.
void TitleViewBuilder::Build(PageMainSceneTitleView& view, PageMainSceneTitleController& page) {
    Engine::Transform* parent = view.GetTransform();
    buildArt(view, parent);
    buildStart(view, page, parent);
    buildButtons(view, page, parent);
}

}  // namespace Brevant::Core::Scene
