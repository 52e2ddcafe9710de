/*
 * Shows the center skill beside an estimate of itself one skill-up further on. Fill reads both
 * through a const logic, so previewing spends and changes nothing there. SetActiveTicketBlock is
 * independent of Fill, and the two can be called in either order. The ticket's picture and count
 * are not written here.
 */
#include "scenes/cards/shared/skillup/UIPopupSkillUpConfirmView.h"

#include <string>

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "scenes/cards/shared/skill/UISkillBase.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::MemberInfomation::Skillup {
namespace {

void setSkillupBar(const Engine::Ref<Engine::SliderWidget>& slider, float value) {
    if (slider) {
        slider->SetValueWithoutNotify(value);
    }
}

}  // namespace

void UIPopupSkillUpConfirmView::Fill(const UIMemberInfomationLogic& logic) {
    const App::ClientData::CenterSkill& current = logic.CurrentCenterSkill();
    const App::ClientData::CenterSkill next = current.EstimateCenterSkillUp();
    setSkillupBar(sliderProgressBefore, current.ExpProgress());
    // Zero experience to a next level is taken as the top, where a localized text replaces the
    // percent.
    if (next.ExpNextLevel() != 0) {
        // Progress is counted within one level, so a step across levels isn't drawn as a growing
        // bar. From level 3 to 4 both bars go to 0, the text reads "0%", and the level arrow shows
        // instead of the bar's.
        const bool sameLevel = next.CurrentLevel() == current.CurrentLevel();
        setSkillupBar(sliderProgressAfter, sameLevel ? next.ExpProgress() : 0.0f);
        if (!sameLevel) {
            setSkillupBar(sliderProgressBefore, 0.0f);
        }
        SetTextIfPresent(textExpPercentage,
                         (sameLevel ? std::to_string(next.ExpProgressPercent()) : std::string("0")) + "%");
        SetActiveIfPresent(objArrowLv, !sameLevel);
        SetActiveIfPresent(objArrowSlider, sameLevel);
    } else {
        SetTextIfPresent(textExpPercentage, Localizer::LocalizeUtil::GetString("UnitEdit_0030"));
        SetActiveIfPresent(objArrowSlider, false);
    }
    if (textLevel) {
        // SetText below overwrites the format the label starts with, so it is kept on the first
        // Fill only. "Lv{0}/{1}" with 4 and 10 gives "Lv4/10", and a later Fill still finds its
        // placeholders.
        if (!levelCaptured) {
            levelFormat = textLevel->Text();
            levelCaptured = true;
        }
        textLevel->SetText(
            Solvane::CompositeFormat::Format(levelFormat, next.CurrentLevel(), current.MaxLevel()));
    }
    SetTextIfPresent(textDescription, current.Description());
    SetTextIfPresent(textLevelBefore, "Lv" + std::to_string(current.CurrentLevel()));
    SetTextIfPresent(textLevelAfter, "Lv" + std::to_string(next.CurrentLevel()));
    Skill::UISkillBase::SetSkillText(current, textEffectsBefore, true);
    Skill::UISkillBase::SetSkillText(next, textEffectsAfter, true);
}

void UIPopupSkillUpConfirmView::SetActiveTicketBlock(bool exchange) {
    SetActiveIfPresent(objBlockSrength, !exchange);
    SetActiveIfPresent(objBlockTicket, exchange);
}

}  // namespace Brevant::UI::MemberInfomation::Skillup
