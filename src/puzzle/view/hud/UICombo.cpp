/*
 * Shows the current combo and picks the leader's voice for it. UpdateComboCounter is handed the
 * whole combo, not a gain; it switches the display, rewrites the text if the number changed and
 * then asks PlayVoice, which works from the stored combo. Init decides whether voices are open at
 * all.
 */
#include "puzzle/view/hud/UICombo.h"

#include "foundation/extensions/LongExtension.h"

#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "puzzle/view/hud/CounterMilestones.h"
#include "puzzle/view/hud/HudLeader.h"

namespace Brevant::Scenes::Puzzle {
namespace {

constexpr int32_t kComboVoiceLevel = 4;
constexpr int32_t kComboLoopFloor = 300;
constexpr int32_t kComboLoopStep = 100;

constexpr CounterMilestones::Step kComboSteps[] = {
    {UICombo::Cue::CvSkillEffect00, 10, UICombo::Cue::CvComboA},
    {UICombo::Cue::CvComboA, 50, UICombo::Cue::CvComboB},
    {UICombo::Cue::CvComboB, 100, UICombo::Cue::CvComboC},
    {UICombo::Cue::CvComboC, 200, UICombo::Cue::CvComboD},
};

}  // namespace

void UICombo::Init() {
    if (Engine::TextWidget* text = _comboText.Get()) {
        text->SetText("0");
    }
    show(false);
    isOpenCv = HudLeader::OpensVoicesAbove(kComboVoiceLevel);
}

void UICombo::UpdateComboCounter(int32_t combo) {
    show(combo > 0);
    if (combo != currentCombo) {
        if (Engine::TextWidget* text = _comboText.Get()) {
            text->SetText(Extensions::LongExtension::ToCammaSeparated(static_cast<int64_t>(combo)));
        }
    }
    // Stored after the comparison above, which needs the old number, and before PlayVoice, which
    // reads the new one.
    currentCombo = combo;
    PlayVoice();
}

void UICombo::PlayVoice() {
    if (!isOpenCv) {
        return;
    }
    // From 300 the loop takes over, counted in whole hundreds: 299 still walks the steps, 300
    // gives 3 and 450 gives 4.
    const std::optional<Cue> next =
        currentCombo >= kComboLoopFloor
            ? CounterMilestones::Loop(cv, Cue::CvComboD, Cue::CvComboE, Cue::CvComboLoop,
                                      currentCombo / kComboLoopStep, _currentVoice)
            : CounterMilestones::Walk(kComboSteps, cv, currentCombo);
    if (next) {
        cv = *next;
        HudLeader::PlayVoice(puzzleView, cv, AnimStateReset::EMessageType::eCombo);
    }
}

void UICombo::show(bool shown) {
    if (Engine::TextWidget* text = _comboText.Get()) {
        text->GetSceneObject()->SetActive(shown);
    }
    if (Engine::ImageWidget* label = _comboLabel.Get()) {
        label->GetSceneObject()->SetActive(shown);
    }
}

}  // namespace Brevant::Scenes::Puzzle
