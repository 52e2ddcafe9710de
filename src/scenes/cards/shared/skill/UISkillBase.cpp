/*
 * Turns a skill into the texts, bar and nodes of its widget. Set restores the template's formats
 * before it writes, because each fill overwrites the text that served as the format, and then
 * passes the effect slots to SetSkillText. SetSkillTextUp is the comparing variant for two sets of
 * slots. Both static methods read the format from the slot itself, so with withPresetFormat the
 * slot must hold its format, not an earlier result, when they are called.
 */
#include "scenes/cards/shared/skill/UISkillBase.h"

#include <cstddef>

#include "foundation/text/CompositeFormat.h"
#include "player/DataManager.h"
#include "ui/common/SetActiveIfPresent.h"

namespace Brevant::UI::MemberInfomation::Skill {
namespace {

using App::ClientData::SkillEffectText;

std::string lineText(const SkillEffectText& line, const Engine::TextWidget& slot, bool withPresetFormat) {
    return withPresetFormat ? line.CreateTextWithFormat(slot.Text()) : line.CreateText("");
}

void show(const Engine::Ref<Engine::TextWidget>& text, bool on) {
    if (text) {
        text->GetSceneObject()->SetActive(on);
    }
}

bool holdsSkillTicket() {
    const auto& items = Core::Manager::DataManager::Instance().User().UserItems;
    return items && items->GetSkillTicketNum() > 0;
}

}  // namespace

void UISkillBase::SetSkillText(const App::ClientData::SkillBase& skill, const Texts& texts, bool withPresetFormat) {
    if (texts.empty()) {
        return;
    }
    const std::vector<SkillEffectText> lines = skill.EffectTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i >= lines.size()) {
            show(texts[i], false);
        } else if (texts[i]) {
            // Shown again explicitly, since an earlier skill with fewer lines may have hidden this
            // slot.
            show(texts[i], true);
            texts[i]->SetText(lineText(lines[i], *texts[i], withPresetFormat));
        }
    }
}

// With values 10 and 5 before and 12 and 5 after, the first line shows in textsAfter and the
// second in textsBefore.
void UISkillBase::SetSkillTextUp(const App::ClientData::SkillBase& before, const App::ClientData::SkillBase& after,
                                 const Texts& textsBefore, const Texts& textsAfter, bool withPresetFormat) {
    if (textsBefore.empty() || textsBefore.size() != textsAfter.size()) {
        return;
    }
    const std::vector<SkillEffectText> linesBefore = before.EffectTexts();
    const std::vector<SkillEffectText> linesAfter = after.EffectTexts();
    for (std::size_t i = 0; i < textsBefore.size(); ++i) {
        if (i >= linesBefore.size()) {
            show(textsBefore[i], false);
            show(textsAfter[i], false);
            continue;
        }
        if (!textsBefore[i]) {
            continue;
        }
        // A skill of fewer lines after has nothing new to say in the slot: the line before stands.
        const SkillEffectText& line = i < linesAfter.size() ? linesAfter[i] : linesBefore[i];
        // Only the value text is compared; a line whose title alone differs counts as unchanged.
        const bool changed = line.ValueText() != linesBefore[i].ValueText();
        const Engine::Ref<Engine::TextWidget>& shown = changed ? textsAfter[i] : textsBefore[i];
        // One slot of the pair is switched off as the other is switched on, so the two never show
        // the same line together.
        show(textsBefore[i], !changed);
        show(textsAfter[i], changed);
        if (shown) {
            shown->SetText(lineText(line, *shown, withPresetFormat));
        }
    }
}

void UISkillBase::Set(const App::ClientData::SkillBase& skill, bool buttonEnable, bool withPresetFormat) {
    if (textLevel) {
        // Kept before the first SetText replaces it. A format "Lv{0}/{1}" becomes "Lv3/10", which
        // has no places left for the next skill's levels.
        if (!levelCaptured) {
            levelFormat = textLevel->Text();
            levelCaptured = true;
        }
        textLevel->SetText(Solvane::CompositeFormat::Format(levelFormat, skill.CurrentLevel(), skill.MaxLevel()));
    }
    if (textDescription) {
        textDescription->SetText(skill.Description());
    }
    if (effectsCaptured) {
        // Later fills put the first slot's format back into every slot, which has to happen before
        // SetSkillText reads it from there.
        for (const auto& text : textEffects) {
            if (text) {
                text->SetText(effectsFormat);
            }
        }
    } else if (!textEffects.empty() && textEffects.front()) {
        effectsFormat = textEffects.front()->Text();
        effectsCaptured = true;
    }
    SetSkillText(skill, textEffects, withPresetFormat);
    const bool top = skill.IsMaxLevel();
    if (sliderProgress) {
        // Set without notifying, so that filling the widget does not run the slider's change
        // handlers. At the top level the bar is full and the percentage blank, whatever the
        // experience says.
        sliderProgress->SetValueWithoutNotify(top ? 1.0f : skill.ExpProgress());
    }
    if (textExpPercentage) {
        textExpPercentage->SetText(top ? std::string() : std::to_string(skill.ExpProgressPercent()) + "%");
    }
    // Below the top level without a ticket, or with buttonEnable false, both nodes are hidden.
    SetActiveIfPresent(nodeMaxLevelOff, !top && buttonEnable && holdsSkillTicket());
    SetActiveIfPresent(nodeMaxLevelOn, top);
}

}  // namespace Brevant::UI::MemberInfomation::Skill
