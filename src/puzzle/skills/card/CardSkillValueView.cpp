/*
 * Turns raw bonus values into display text and plays each on its own readout. A readout that is
 * not set is skipped, both when hiding and when showing.
 */
#include "puzzle/skills/card/CardSkillValueView.h"

#include "puzzle/skills/card/DecimalPattern.h"
#include "puzzle/skills/card/EffectValue.h"

namespace Brevant::Scenes::Puzzle {
void CardSkillValueView::Init() {
    for (const Engine::Ref<UICardSkillValue>* readout : {&score, &gold, &skillPoint, &showtime, &playTime}) {
        if (*readout) {
            (*readout)->Hide();
        }
    }
}

void CardSkillValueView::show(const Engine::Ref<UICardSkillValue>& readout, const std::string& text) {
    if (readout) {
        readout->PlayValue(text);
    }
}

void CardSkillValueView::OnScore(uint64_t value) {
    show(score, std::to_string(value));
}

void CardSkillValueView::OnGold(int64_t value) {
    show(gold, std::to_string(value));
}

void CardSkillValueView::OnTime(int32_t milliseconds) {
    // The 3 is the number of decimal places in the integer: 1500 milliseconds show as 1.5.
    show(playTime, DecimalPattern::Format(TimeFormat, milliseconds, 3));
}

void CardSkillValueView::OnSkill(int32_t units) {
    // Integer division drops a started point, so a bonus below one full point shows 0.
    show(skillPoint, std::to_string(units / EffectValue::GaugeUnitsPerPoint));
}

void CardSkillValueView::OnShowtime(int32_t perMille) {
    // One decimal place turns per mille into percent: 125 shows as 12.5%.
    show(showtime, DecimalPattern::Format("#.#", perMille, 1) + "%");
}

}  // namespace Brevant::Scenes::Puzzle
