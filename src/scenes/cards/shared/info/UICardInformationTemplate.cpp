/*
 * Builds the card popup's whole widget tree in code: a shade, a panel with face, skills, members
 * and buttons, and the enlarged face on top. Each part function creates its widgets and stores
 * those that change later in the view's fields, while fixed titles get their localized text on the
 * spot. Taps go to the view when they only alter the display, and to the controller for favourites
 * and closing. The handlers hold Refs, so a late tap on a destroyed popup does nothing.
 */
#include "scenes/cards/shared/info/UICardInformationTemplate.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/cards/shared/info/UICardInformationController.h"
#include "scenes/cards/shared/info/UICardInformationLogic.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Card {
namespace {
namespace CardInfoParts {

using Engine::Color;
using Engine::Vec2;
using Localizer::LocalizeUtil;
using P = UI::PopupTemplateParts;
using T = UICardInformationTemplate;

// Used behind the panel and again behind the enlarged face. Where both lie over the scene they add
// up: 0.6 and then 0.6 of the remaining 0.4 cover 0.84 of it.
constexpr Color ShadeColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color PanelColor{0.98f, 0.96f, 0.92f, 1.0f};
constexpr Color BlockColor{0.93f, 0.88f, 0.78f, 1.0f};
constexpr Color StarBgColor{0.75f, 0.72f, 0.68f, 1.0f};
constexpr Color ButtonColor{0.35f, 0.45f, 0.7f, 1.0f};
constexpr Color LoveColor{0.95f, 0.45f, 0.55f, 1.0f};
constexpr Color GrowthColor{0.35f, 0.70f, 0.40f, 1.0f};
constexpr float Width = 640.0f;
// The right column beside the face.
constexpr float InfoX = 130.0f;

// Each line is 40 high, which is why the rows of the skill blocks are set 40 apart; closer rows
// would overlap.
Engine::TextWidget* line(const char* name, Engine::Transform* at, Vec2 offset, float width, int size) {
    return P::Text(name, at, offset, {width, 40.0f}, size);
}

// At 580 wide, a row is 20 narrower than the 600 wide ground it is laid on.
Engine::TextWidget* block(const char* name, Engine::Transform* at, float y) {
    return line(name, at, {0.0f, y}, Width - 60.0f, 22);
}

// The key is looked up once, while building. The object is returned rather than the button,
// because the view's fields for such buttons hold scene objects.
Engine::SceneObject* button(const char* name, Engine::Transform* at, Vec2 offset, Color color, const char* key,
                           std::function<void()> onClick) {
    UI::UIButton* made = UI::LabelledButton::Add(name, at, offset, {180.0f, 64.0f}, color, LocalizeUtil::GetString(key), 24);
    made->Clicked.Connect(std::move(onClick));
    return made->GetSceneObject();
}

// The track carries the slider and the fill is its child. The fill starts with no size, as the
// slider stretches it by its value; with the range 0 to 1 a value of 0.25 fills a quarter.
Engine::SliderWidget* growth(Engine::Transform* at) {
    Engine::ImageWidget* track = P::Image("Exp", at, {InfoX, 290.0f}, {300.0f, 16.0f}, StarBgColor);
    Engine::ImageWidget* bar = P::Image("Fill", track->GetTransform(), {}, {0.0f, 0.0f}, GrowthColor);
    auto* slider = track->GetSceneObject()->AddComponent<Engine::SliderWidget>();
    slider->SetRange(0.0f, 1.0f);
    slider->SetFillRect(bar->GetTransform()->GetLayoutRect());
    return slider;
}

// The plain reference fills the view's fields during the build; the Ref is what the tap handler
// keeps, since it outlives this call.
void face(Engine::Transform* panel, UICardInformationView& view, const Engine::Ref<UICardInformationView>& owner) {
    view.transCard = P::Rect("Card", panel, {-160.0f, 330.0f}, {256.0f, 320.0f})->GetTransform();
    // The face's whole place enlarges it.
    auto* big = P::Image("BigButton", panel, {-160.0f, 330.0f}, {256.0f, 320.0f}, {0, 0, 0, 0})
                    ->GetSceneObject()
                    ->AddComponent<UI::UIButton>();
    // The image is fully transparent and has the same place and size as the card, so it catches
    // the taps without hiding the face.
    big->Clicked.Connect([owner] {
        if (owner) {
            owner->OnClickBig(true);
        }
    });
    Engine::Transform* at = panel;
    view.textCardName = line("Name", at, {InfoX, 450.0f}, 300.0f, 28);
    view.textCardLevel = line("Level", at, {InfoX, 400.0f}, 300.0f, 24);
    view.textCardScore = line("Score", at, {InfoX, 350.0f}, 300.0f, 24);
    view.sliderExp = growth(at);
    for (int i = 0; i < T::StarSlots; ++i) {
        // Stars stand 40 apart and are 34 wide, leaving 6 between them: the first is at x 10, the
        // fourth at 130. Star and background share the offset, so the background is added first to
        // lie beneath.
        const Vec2 offset{InfoX - 120.0f + static_cast<float>(i) * 40.0f, 240.0f};
        view.imageStarsBg.emplace_back(P::Image("StarBg" + std::to_string(i), at, offset, {34.0f, 34.0f}, StarBgColor));
        view.imageStars.emplace_back(P::Image("Star" + std::to_string(i), at, offset, {34.0f, 34.0f}, Color::White()));
    }
    // The view gets the object and not the text, enough to show or hide the note; its wording is
    // fixed here.
    view.objMaxComment = line("MaxComment", at, {InfoX, 195.0f}, 300.0f, 18)->GetSceneObject();
    view.objMaxComment->GetComponent<Engine::TextWidget>()->SetText(LocalizeUtil::GetString("CardInfo_MaxComment"));
}

void skills(Engine::Transform* panel, UICardInformationView& view) {
    P::Image("PassiveGround", panel, {0.0f, 70.0f}, {Width - 40.0f, 180.0f}, BlockColor);
    line("PassiveTitle", panel, {0.0f, 135.0f}, Width - 60.0f, 24)->SetText(LocalizeUtil::GetString("CardInfo_Passive"));
    view.textSkillDescription = block("PassiveDescription", panel, 95.0f);
    view.textSkillRequire = block("PassiveRequire", panel, 55.0f);
    view.textSkillEffect = block("PassiveEffect", panel, 15.0f);
    // An empty group, so that the whole finishing block can be shown or hidden through one object.
    // It has no offset of its own, so its children's offsets read like those on the panel: the two
    // grounds, 180 high, have centres at 70 and -130 and leave a gap of 20.
    Engine::SceneObject* finishing = P::Rect("Finishing", panel, {}, {Width, 0.0f})->GetSceneObject();
    view.objSpecialSkill = finishing;
    Engine::Transform* at = finishing->GetTransform();
    P::Image("FinishingGround", at, {0.0f, -130.0f}, {Width - 40.0f, 180.0f}, BlockColor);
    line("FinishingTitle", at, {0.0f, -65.0f}, Width - 60.0f, 24)->SetText(LocalizeUtil::GetString("CardInfo_Finishing"));
    view.textSpecialSkillDescription = block("FinishingDescription", at, -105.0f);
    view.textSpecialSkillCoolTime = block("FinishingCoolTime", at, -145.0f);
    view.textSpecialSkillEffectTitle = line("FinishingEffectTitle", at, {-150.0f, -185.0f}, 280.0f, 22);
    view.textSpecialSkillEffect = line("FinishingEffect", at, {150.0f, -185.0f}, 280.0f, 22);
}

void members(Engine::Transform* panel, UICardInformationView& view) {
    // Grouped like the finishing block, title included, so the member row can disappear as a
    // whole.
    Engine::SceneObject* group = P::Rect("Member", panel, {}, {Width, 0.0f})->GetSceneObject();
    view.objMember = group;
    Engine::Transform* at = group->GetTransform();
    line("MemberTitle", at, {0.0f, -250.0f}, Width - 60.0f, 22)->SetText(LocalizeUtil::GetString("CardInfo_Members"));
    for (int i = 0; i < T::MemberSlots; ++i) {
        // Pictures 72 wide at steps of 90 leave 18 between them; the third, with i of 2, stands at
        // -45.
        view.imageMember.emplace_back(
            P::Picture("Member" + std::to_string(i), at, {-225.0f + static_cast<float>(i) * 90.0f, -310.0f}, {72.0f, 72.0f}));
    }
}

// Close goes through the controller because it must run the end handler and release the open flag;
// switching touches nothing but the view. The view keeps the favourite and switching objects,
// while the close button's object is not kept.
void buttons(Engine::Transform* panel, UICardInformationView& view, UICardInformationController& controller) {
    const Engine::Ref<UICardInformationController> self(&controller);
    const Engine::Ref<UICardInformationView> shown(&view);
    view.textCopyRight = P::Centred(line("CopyRight", panel, {0.0f, -375.0f}, Width - 60.0f, 18));
    view.objBtnLove = button("Love", panel, {-200.0f, -440.0f}, LoveColor, "CardInfo_Love", [self] {
        if (self) {
            self->OnClickLove();
        }
    });
    view.objSwitching = button("Switching", panel, {0.0f, -440.0f}, ButtonColor, "CardInfo_Switching", [shown] {
        if (shown) {
            shown->OnClickSwitchingButton();
        }
    });
    button("Close", panel, {200.0f, -440.0f}, ButtonColor, "CardInfo_Close", [self] {
        if (self) {
            self->OnClickClose();
        }
    });
}

// The enlarged face over everything: a tap on the shade closes it, the frame button shows or hides the
// face's stars and frame.
void bigView(Engine::SceneObject& root, UICardInformationView& view) {
    const Engine::Ref<UICardInformationView> shown(&view);
    Engine::ImageWidget* shade = P::Image("BigCardBlock", root.GetTransform(), {}, {750.0f, 1334.0f}, ShadeColor);
    view.objBigCardBlock = shade->GetSceneObject();
    shade->GetSceneObject()->AddComponent<UI::UIButton>()->Clicked.Connect([shown] {
        if (shown) {
            shown->OnClickBig(false);
        }
    });
    // 512 by 640 is twice the face's 256 by 320, so the proportions stay the same.
    view.transCarBig = P::Rect("CardBig", shade->GetTransform(), {0.0f, 60.0f}, {512.0f, 640.0f})->GetTransform();
    // The flag is shared through a pointer because the handler is stored in a copyable function,
    // whose copies would otherwise each toggle their own. It starts true, so the first tap sends
    // false and the second true. It lives as long as the handler and is not reset when the
    // enlarged face closes.
    button("Frame", shade->GetTransform(), {0.0f, -420.0f}, ButtonColor, "CardInfo_Frame",
           [shown, framed = std::make_shared<bool>(true)] {
               *framed = !*framed;
               if (shown) {
                   shown->OnClickBigAction(*framed);
               }
           });
}

// The view and controller come before the parts, which store into the one and capture both. The
// enlarged face is built last, to lie over the shade and the panel.
void build(Engine::SceneObject& root) {
    UI::ScreenCanvas::Add(root);
    root.AddComponent<Engine::CanvasHitTest>();
    root.AddComponent<UI::UITouchCheck>();
    root.AddComponent<UICardInformationLogic>();
    auto* view = root.AddComponent<UICardInformationView>();
    auto* controller = root.AddComponent<UICardInformationController>();
    // Required: the controller's Create refuses a popup whose view is not set.
    controller->view = view;
    P::Image("Shade", root.GetTransform(), {}, {750.0f, 1334.0f}, ShadeColor);
    Engine::Transform* panel =
        P::Image("Panel", root.GetTransform(), {0.0f, 0.0f}, {Width, 1000.0f}, PanelColor)->GetTransform();
    face(panel, *view, Engine::Ref<UICardInformationView>(view));
    skills(panel, *view);
    members(panel, *view);
    buttons(panel, *view, *controller);
    bigView(root, *view);
    // Only possible after bigView, which sets this field. The enlarged face, its frame button and
    // its shade are all children of this object or the object itself, so hiding it hides them
    // together.
    view->objBigCardBlock->SetActive(false);
}

}  // namespace CardInfoParts
}  // namespace

// Names the template and hands over build; the widgets are not made by this call.
std::shared_ptr<Engine::Template> UICardInformationTemplate::Make() {
    return std::make_shared<Engine::Template>("UICardInformationMain", CardInfoParts::build);
}

}  // namespace Brevant::Scenes::Card
