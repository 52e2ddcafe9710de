/*
 * Builds the confirm popup's object tree in code and wires each widget into the view that later
 * fills it. The root carries the frame's inner part, the view and the controller, and the
 * controller reaches the widgets through the view. Texts that need formatting are given their
 * placeholders here, so the build has to finish before the view is filled.
 */
#include "scenes/cards/shared/skillup/UIPopupSkillUpTemplate.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/shared/skillup/UIPopupSkillUpConfirmController.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/popup/UIPopupInner.h"

namespace Brevant::UI::MemberInfomation::Skillup {
namespace skillupconfirmtemplate {

using Engine::Color;
using Engine::Vec2;
using P = PopupTemplateParts;

constexpr Color TrackColor{0.82f, 0.78f, 0.72f, 1.0f};
constexpr Color GaugeColor{0.35f, 0.70f, 0.40f, 1.0f};
constexpr Color ArrowColor{0.93f, 0.55f, 0.25f, 1.0f};
// Distance of each column from the middle, before on the left and after on the right. Effect lines
// are 270 wide and their centers 300 apart, which leaves 30 between the columns.
constexpr float SkillColumnX = 150.0f;

Engine::TextWidget* centredText(const std::string& name, Engine::Transform* at, Vec2 offset, Vec2 size,
                                int fontSize) {
    return P::Centred(P::Text(name, at, offset, size, fontSize));
}

// Two effect lines a column, each a format of the line's title and value.
void effectColumn(const char* name, Engine::Transform* at, float x, UIPopupSkillUpConfirmView::Texts& texts) {
    // The lines sit at -25 and -59: 34 apart at a height of 32, so 2 remain between them. The
    // order of push_back is the order of the effects in the view's list.
    for (int i = 0; i < 2; ++i) {
        Engine::TextWidget* text = centredText(std::string(name) + std::to_string(i), at,
                                               {x, -25.0f - 34.0f * i}, {270.0f, 32.0f}, 20);
        text->SetText("{0} {1}");
        texts.push_back(text);
    }
}

// The result's template has a build of its own in the same outer namespace; the named inner
// namespaces keep the two functions apart at link time.
void build(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({UIPopupSkillUpTemplate::Width, 470.0f});
    root.AddComponent<UIPopupInner>();
    auto* view = root.AddComponent<UIPopupSkillUpConfirmView>();
    auto* popup = root.AddComponent<UIPopupSkillUpConfirmController>();
    popup->view = view;
    view->popupInner = root.GetComponent<UIPopupInner>();
    Engine::Transform* at = root.GetTransform();
    view->textLevel = centredText("Level", at, {0.0f, 200.0f}, {540.0f, 40.0f}, 28);
    // The view takes this text as its format on the first Fill, so the placeholders must be {0}
    // for the level reached and {1} for the highest.
    view->textLevel->SetText("Lv{0}/{1}");
    view->textDescription = centredText("Description", at, {0.0f, 150.0f}, {540.0f, 56.0f}, 20);
    view->textLevelBefore = centredText("LevelBefore", at, {-SkillColumnX, 90.0f}, {200.0f, 40.0f}, 26);
    view->textLevelAfter = centredText("LevelAfter", at, {SkillColumnX, 90.0f}, {200.0f, 40.0f}, 26);
    view->objArrowLv = P::Image("ArrowLv", at, {0.0f, 90.0f}, {44.0f, 20.0f}, ArrowColor)->GetSceneObject();
    view->sliderProgressBefore =
        P::Gauge("ProgressBefore", at, {-SkillColumnX, 40.0f}, {240.0f, 18.0f}, TrackColor, GaugeColor);
    view->sliderProgressAfter =
        P::Gauge("ProgressAfter", at, {SkillColumnX, 40.0f}, {240.0f, 18.0f}, TrackColor, GaugeColor);
    view->objArrowSlider =
        P::Image("ArrowSlider", at, {0.0f, 40.0f}, {44.0f, 20.0f}, ArrowColor)->GetSceneObject();
    effectColumn("EffectBefore", at, -SkillColumnX, view->textEffectsBefore);
    effectColumn("EffectAfter", at, SkillColumnX, view->textEffectsAfter);
    view->textExpPercentage = centredText("ExpPercentage", at, {SkillColumnX, 12.0f}, {200.0f, 24.0f}, 20);
    Engine::Transform* strength =
        P::Rect("BlockStrength", at, {0.0f, -140.0f}, {540.0f, 100.0f})->GetTransform();
    view->objBlockSrength = strength->GetSceneObject();
    Engine::Transform* ticket = P::Rect("BlockTicket", at, {0.0f, -140.0f}, {540.0f, 100.0f})->GetTransform();
    view->objBlockTicket = ticket->GetSceneObject();
    // Both blocks fill the same rectangle, so just one may be on. The skill-up ticket's is the
    // starting state, matching SetActiveTicketBlock(false).
    view->objBlockTicket->SetActive(false);
    // The picture and the count hang from the root, not from either block, so switching blocks
    // leaves them showing.
    view->imageItem = P::Image("Item", at, {-60.0f, -140.0f}, {80.0f, 80.0f}, Color::White());
    view->textTicketNum = centredText("TicketNum", at, {60.0f, -140.0f}, {160.0f, 40.0f}, 26);
}

}  // namespace skillupconfirmtemplate

std::shared_ptr<Engine::Template> UIPopupSkillUpTemplate::Make() {
    return std::make_shared<Engine::Template>("UIPopupSkillUp", skillupconfirmtemplate::build);
}

}  // namespace Brevant::UI::MemberInfomation::Skillup
