/*
 * Builds the level-up popup's widgets in code and hands each one the view must change to the
 * view's own fields. The frame, view and controller are components of one root object, added
 * before the widgets because the buttons capture the view. At run time a press on plus or minus
 * goes through an event relay to the view, which counts tickets and passes the new count to its
 * controller. Texts, bar values and the ticket sprite are left for the view to fill.
 */
#include "scenes/cards/shared/UIPopupMemberLvUpTemplate.h"

#include <string>

#include "engine/events/EventRelay.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "scenes/cards/shared/UIPopupMemberLvUpController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Cards {
namespace memberlvuptemplate {

using Engine::Color;
using Engine::Vec2;
using P = UI::PopupTemplateParts;
using T = UIPopupMemberLvUpTemplate;

constexpr Color TrackColor{0.82f, 0.78f, 0.72f, 1.0f};
constexpr Color GaugeColor{0.35f, 0.70f, 0.40f, 1.0f};
constexpr Color StepColor{0.93f, 0.55f, 0.25f, 1.0f};
constexpr Color UpColor{0.95f, 0.45f, 0.55f, 1.0f};
// The before and after columns stand at -150 and 150, so 300 apart; the 260 wide texts leave 40
// between them and the 240 wide bars 60.
constexpr float ColumnX = 150.0f;

Engine::TextWidget* centred(const std::string& name, Engine::Transform* at, Vec2 offset, int size) {
    return P::Centred(P::Text(name, at, offset, {260.0f, 48.0f}, size));
}

// Plus or minus: pressing starts a hold, releasing ends it, which takes the step of a tap.
UI::UIButton* stepper(const char* name, Engine::Transform* at, Vec2 offset, const char* mark,
                      UIPopupMemberLvUpView* view, bool isPlus) {
    // The button's own click signal is left unconnected here: steps come through the relay alone,
    // so a tap is not counted twice. The relay needs both press and release, since the view tells
    // a tap from a hold by the time between them.
    UI::UIButton* button = UI::LabelledButton::Add(name, at, offset, {72.0f, 72.0f}, StepColor, mark, 40);
    auto* relay = button->GetSceneObject()->AddComponent<Engine::EventRelay>();
    // Held as a Ref and tested in each handler, so a pointer event that comes after the view is
    // gone does nothing.
    const Engine::Ref<UIPopupMemberLvUpView> self(view);
    relay->On(Engine::PointerEventKind::Down, [self, isPlus](Engine::PointerEventData&) {
        if (self) {
            self->PointerDown(isPlus);
        }
    });
    relay->On(Engine::PointerEventKind::Up, [self](Engine::PointerEventData&) {
        if (self) {
            self->PointerUp();
        }
    });
    return button;
}

void build(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({T::Width, 420.0f});
    auto* inner = root.AddComponent<UI::UIPopupInner>();
    auto* view = root.AddComponent<UIPopupMemberLvUpView>();
    auto* popup = root.AddComponent<UIPopupMemberLvUpController>();
    // The controller reaches every widget through this one reference.
    popup->view = view;
    view->popupInner = inner;
    view->longPressTime = T::LongPressTime;
    Engine::Transform* at = root.GetTransform();
    view->textLvBefore = centred("LvBefore", at, {-ColumnX, 160.0f}, 28);
    view->textLvAfter = centred("LvAfter", at, {ColumnX, 160.0f}, 28);
    P::Centred(P::Text("Arrow", at, {0.0f, 130.0f}, {60.0f, 48.0f}, 30))->SetText("→");
    view->textScoreBefore = centred("ScoreBefore", at, {-ColumnX, 105.0f}, 26);
    view->textScoreAfter = centred("ScoreAfter", at, {ColumnX, 105.0f}, 26);
    view->sliderScoreBefore = P::Gauge("ScoreBeforeBar", at, {-ColumnX, 70.0f}, {240.0f, 18.0f}, TrackColor, GaugeColor);
    view->sliderScoreAfter = P::Gauge("ScoreAfterBar", at, {ColumnX, 70.0f}, {240.0f, 18.0f}, TrackColor, GaugeColor);
    Engine::ImageWidget* up = P::Image("UpDirection", at, {ColumnX, 205.0f}, {150.0f, 36.0f}, UpColor);
    view->objUpDirection = up->GetSceneObject();
    // Hidden from the start; the view's PlayUpDirection shows and hides it.
    view->objUpDirection->SetActive(false);
    view->usedItemIcons.push_back(P::Image("TicketIcon", at, {-200.0f, -40.0f}, {80.0f, 80.0f}, Color::White()));
    view->textHaveTicket = centred("HaveTicket", at, {-200.0f, -105.0f}, 24);
    view->buttonMinus = stepper("Minus", at, {-30.0f, -40.0f}, "−", view, false);
    view->textUseTicket = centred("UseTicket", at, {90.0f, -40.0f}, 30);
    view->buttonPlus = stepper("Plus", at, {210.0f, -40.0f}, "+", view, true);
}

}  // namespace memberlvuptemplate

// Passes build along without calling it; no widget is made here.
std::shared_ptr<Engine::Template> UIPopupMemberLvUpTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupMemberLvUp", memberlvuptemplate::build);
}

}  // namespace Brevant::Scenes::Cards
