#include "scenes/cards/shared/skill/UISkillBase.h"

#include <cstddef>

#include "foundation/text/CompositeFormat.h"
#include "player/DataManager.h"
#include "player/UserItemContainer.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::MemberInfomation::Skill {
namespace {

void showSlot(const Engine::Ref<Engine::TextWidget>& text, bool on) {
    if (text) {
        text->GetSceneObject()->SetActive(on);
    }
}

std::string lineText(const App::ClientData::SkillEffectText& line, const Engine::TextWidget& slot,
                     bool withPresetFormat) {
    return withPresetFormat ? line.CreateTextWithFormat(slot.Text()) : line.CreateText("");
}

std::int32_t skillTicketsHeld() {
    const auto& items = Core::Manager::DataManager::Instance().User().UserItems;
    return items ? items->GetSkillTicketNum() : 0;
}

}  // namespace

void UISkillBase::Set(const Skill& skill, bool buttonEnable, bool withPresetFormat) {
    if (textLevel) {
        if (!levelFormat) {
            levelFormat = textLevel->Text();
        }
        textLevel->SetText(Solvane::CompositeFormat::Format(*levelFormat, skill.CurrentLevel(), skill.MaxLevel()));
    }
    SetTextIfPresent(textDescription, skill.Description());
    if (effectsFormat) {
        for (const auto& text : textEffects) {
            SetTextIfPresent(text, *effectsFormat);
        }
    } else if (!textEffects.empty() && textEffects.front()) {
        effectsFormat = textEffects.front()->Text();
    }
    SetSkillText(skill, textEffects, withPresetFormat);
    const bool atTop = skill.IsMaxLevel();
    if (sliderProgress) {
        sliderProgress->SetValue(atTop ? 1.0f : skill.ExpProgress());
    }
    SetTextIfPresent(textExpPercentage, atTop ? std::string() : std::to_string(skill.ExpProgressPercent()) + "%");
    SetActiveIfPresent(nodeMaxLevelOff, !atTop && buttonEnable && skillTicketsHeld() > 0);
    SetActiveIfPresent(nodeMaxLevelOn, atTop);
}

void UISkillBase::SetSkillText(const Skill& skill, const Texts& texts, bool withPresetFormat) {
    if (texts.empty()) {
        return;
    }
    const auto lines = skill.EffectTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i >= lines.size()) {
            showSlot(texts[i], false);
        } else if (texts[i]) {
            showSlot(texts[i], true);
            texts[i]->SetText(lineText(lines[i], *texts[i], withPresetFormat));
        }
    }
}

void UISkillBase::SetSkillTextUp(const Skill& before, const Skill& after, const Texts& textsBefore,
                                 const Texts& textsAfter, bool withPresetFormat) {
    if (textsBefore.empty() || textsBefore.size() != textsAfter.size()) {
        return;
    }
    const auto linesBefore = before.EffectTexts();
    const auto linesAfter = after.EffectTexts();
    for (std::size_t i = 0; i < textsBefore.size(); ++i) {
        if (i >= linesBefore.size()) {
            showSlot(textsBefore[i], false);
            showSlot(textsAfter[i], false);
            continue;
        }
        if (!textsBefore[i] || i >= linesAfter.size()) {
            continue;
        }
        const bool changed = linesBefore[i].ValueText() != linesAfter[i].ValueText();
        const Engine::Ref<Engine::TextWidget>& shown = changed ? textsAfter[i] : textsBefore[i];
        showSlot(textsBefore[i], !changed);
        showSlot(textsAfter[i], changed);
        if (shown) {
            shown->SetText(lineText(linesAfter[i], *shown, withPresetFormat));
        }
    }
}

}  // namespace Brevant::UI::MemberInfomation::Skill
