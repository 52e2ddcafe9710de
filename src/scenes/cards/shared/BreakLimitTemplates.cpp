/*
 * Builds the object trees for the cap break's confirmation and for its result. Each builder puts
 * its component on the root, makes the fixed labels and the value texts, and stores the value
 * texts in the component's fields, through which they can be filled later. The confirmation's
 * contents go with a popup component, while the result brings its own canvas, hit test, shade and
 * close button. The two share the text helper and the width but no state.
 */
#include "scenes/cards/shared/BreakLimitTemplates.h"

#include <string>

#include "engine/events/CanvasHitTest.h"
#include "engine/scene/LayoutRect.h"
#include "engine/scene/SceneObject.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevel.h"
#include "scenes/cards/shared/UIPopupBreakLimitLevelResult.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/touch/UITouchCheck.h"

namespace Brevant::UI::MemberInfomation::BreakLimit {
namespace breaklimittemplates {

using Engine::Color;
using Engine::Vec2;
using P = PopupTemplateParts;

constexpr Color BreakShade{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color BreakPlate{0.98f, 0.96f, 0.92f, 1.0f};
constexpr Color BreakMark{0.93f, 0.55f, 0.25f, 1.0f};
constexpr Color BreakClose{0.35f, 0.45f, 0.7f, 1.0f};
// The effect columns lie this far to either side of the middle: their centres are 300 apart and
// their width is 270, which leaves 30 between them. The values after the break lie 30 further out,
// at 180.
constexpr float BreakColumnX = 150.0f;

// Makes a centred text. Without the last argument it starts empty, which suits a value that is
// filled in later.
Engine::TextWidget* breakText(const std::string& name, Engine::Transform* at, Vec2 offset, Vec2 size,
                              int fontSize, const char* text = "") {
    Engine::TextWidget* made = P::Centred(P::Text(name, at, offset, size, fontSize));
    made->SetText(text);
    return made;
}

// A row's label on the left and its values before and after, with the arrow between.
void beforeAfter(const char* name, Engine::Transform* at, float y, const char* label, int fontSize,
                 Engine::Ref<Engine::TextWidget>& before, Engine::Ref<Engine::TextWidget>& after) {
    P::Text(std::string(name) + "Label", at, {-230.0f, y}, {120.0f, 40.0f}, 20)->SetText(label);
    // The two references are the component's own fields, so these assignments are what connect the
    // row to it; the label and the arrow are fixed and not kept.
    before = breakText(std::string(name) + "Before", at, {-60.0f, y}, {180.0f, 40.0f}, fontSize);
    breakText(std::string(name) + "Arrow", at, {60.0f, y}, {40.0f, 40.0f}, 24, "→");
    after = breakText(std::string(name) + "After", at, {BreakColumnX + 30.0f, y}, {180.0f, 40.0f}, fontSize);
}

// Lays the rows out downwards, from the level cap at y 200 to the second effect line at -67,
// within a height of 480. A new row means moving the ones below it by hand, as each y is written
// out.
void buildPopup(Engine::SceneObject& root) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({BreakLimitTemplates::Width, 480.0f});
    auto* inner = root.AddComponent<UIPopupInner>();
    auto* popup = root.AddComponent<UIPopupBreakLimitLevel>();
    popup->popup = inner;
    Engine::Transform* at = root.GetTransform();
    beforeAfter("Level", at, 200.0f, "上限", 28, popup->textLevelBefore, popup->textLevelAfter);
    beforeAfter("Score", at, 155.0f, "スコア", 24, popup->textScoreBefore, popup->textScoreAfter);
    // The gold row uses the same four x positions as beforeAfter, with the second label in the
    // arrow's place, so the needed and the held gold line up under the before and after values.
    P::Text("NeedLabel", at, {-230.0f, 105.0f}, {120.0f, 36.0f}, 20)->SetText("必要");
    popup->textNeedCoin = breakText("NeedCoin", at, {-60.0f, 105.0f}, {180.0f, 36.0f}, 22);
    P::Text("HaveLabel", at, {60.0f, 105.0f}, {80.0f, 36.0f}, 20)->SetText("所持");
    popup->textHaveCoin = breakText("HaveCoin", at, {BreakColumnX + 30.0f, 105.0f}, {180.0f, 36.0f}, 22);
    popup->textDescription = breakText("Description", at, {0.0f, 55.0f}, {540.0f, 48.0f}, 20);
    beforeAfter("SkillLevel", at, 10.0f, "サポート", 24, popup->textSkillLevelBefore,
                popup->textSkillLevelAfter);
    // Two effect lines, at y -35 and -67. A line has the same index in both vectors, which pairs
    // its text before with its text after.
    for (int i = 0; i < 2; ++i) {
        const float y = -35.0f - 32.0f * i;
        // The starting text is a pattern with two slots, not an empty string as in the other value
        // texts; the before and after columns use the same one.
        popup->textEffectsBefore.push_back(breakText("EffectBefore" + std::to_string(i), at,
                                                     {-BreakColumnX, y}, {270.0f, 30.0f}, 18, "{0} {1}"));
        popup->textEffectsAfter.push_back(breakText("EffectAfter" + std::to_string(i), at, {BreakColumnX, y},
                                                    {270.0f, 30.0f}, 18, "{0} {1}"));
    }
}

// Builds a dialog that stands on its own: the canvas and touch components go on the root itself,
// and the result component gets the dialog view made just before it.
void buildResult(Engine::SceneObject& root) {
    ScreenCanvas::Add(root);
    root.AddComponent<Engine::CanvasHitTest>();
    root.AddComponent<UITouchCheck>();
    auto* view = root.AddComponent<UIDialogView>();
    auto* result = root.AddComponent<UIPopupBreakLimitLevelResult>();
    result->view = view;
    P::Image("Shade", root.GetTransform(), {}, {750.0f, 1334.0f}, BreakShade);
    // The mark, the level texts and the close button are children of the plate, so their offsets
    // count from it. The plate is raised by 40, which puts the mark's 120 at 160 in the root's
    // terms.
    Engine::Transform* plate = P::Image("Plate", root.GetTransform(), {0.0f, 40.0f},
                                        {BreakLimitTemplates::Width - 80.0f, 360.0f}, BreakPlate)
                                   ->GetTransform();
    Engine::ImageWidget* mark = P::Image("Mark", plate, {0.0f, 120.0f}, {360.0f, 56.0f}, BreakMark);
    breakText("MarkText", mark->GetTransform(), {}, {360.0f, 56.0f}, 28, "上限解放！");
    result->textLevelBefore = breakText("LevelBefore", plate, {-110.0f, 30.0f}, {180.0f, 56.0f}, 36);
    breakText("Arrow", plate, {0.0f, 30.0f}, {40.0f, 56.0f}, 30, "→");
    result->textLevelAfter = breakText("LevelAfter", plate, {110.0f, 30.0f}, {180.0f, 56.0f}, 36);
    UIButton* close =
        LabelledButton::Add("Close", plate, {0.0f, -110.0f}, {260.0f, 80.0f}, BreakClose, "×", 44);
    // The handler holds a Ref to the result and tests it at the click, so a click that finds it
    // empty does nothing.
    close->Clicked.Connect([owner = Engine::Ref<UIPopupBreakLimitLevelResult>(result)] {
        if (owner) {
            owner->OnClose();
        }
    });
}

}  // namespace breaklimittemplates

std::shared_ptr<Engine::Template> BreakLimitTemplates::MakePopup() {
    return std::make_shared<Engine::Template>("UIPopupBreakLimitLevel", breaklimittemplates::buildPopup);
}

// The template's name differs from the class of its component, UIPopupBreakLimitLevelResult; a
// search for one does not lead to the other.
std::shared_ptr<Engine::Template> BreakLimitTemplates::MakeResult() {
    return std::make_shared<Engine::Template>("UILevelCapOpen", breaklimittemplates::buildResult);
}

}  // namespace Brevant::UI::MemberInfomation::BreakLimit
