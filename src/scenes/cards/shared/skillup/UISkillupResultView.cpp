/*
 * Draws the result in three stages: Init sets the fixed texts and hides what belongs to the end,
 * UpdateDisplayingRank redraws the level and bar during the count, and OnCountUpFinish reveals the
 * marks, effects and a close button. The view reads both skills from the logic, so that must be
 * initialized first. Until Init has run, the later stages do nothing.
 */
#include "scenes/cards/shared/skillup/UISkillupResultView.h"

#include <cstddef>
#include <string>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/PuzzleSdChara.h"
#include "assets/soundmanager/SoundManager.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/text/CompositeFormat.h"
#include "ui/common/SetActiveIfPresent.h"
#include "ui/dialogs/SetTextIfPresent.h"

namespace Brevant::UI::MemberInfomation::Skillup {
namespace {

void tintSkillupText(const Engine::Ref<Engine::TextWidget>& text, Engine::Color color) {
    if (!text) {
        return;
    }
    // The style is read, changed in color alone and set back, so the text's size and other
    // settings stay.
    Engine::TextStyle style = text->Style();
    style.color = color;
    text->SetStyle(style);
}

void showSkillupText(const Engine::Ref<Engine::TextWidget>& text, bool on) {
    if (text) {
        text->GetSceneObject()->SetActive(on);
    }
}

void showButton(const Engine::Ref<UIButton>& button, bool on) {
    if (button) {
        button->GetSceneObject()->SetActive(on);
    }
}

}  // namespace

void UISkillupResultView::Init(UISkillupResultLogic& resultLogic, const App::ClientData::Member& member) {
    using Define::GameDefine;
    logic = &resultLogic;
    SetTextIfPresent(textName, member.PersonalName());
    SetTextIfPresent(textClothesName, member.CostumeName());
    const Engine::Color color =
        GameDefine::PersonalColor(static_cast<GameDefine::Personal>(member.PersonalId()));
    tintSkillupText(textName, color);
    tintSkillupText(textClothesName, color);
    SetTextIfPresent(textCopyRight, GameDefine::CopyRightPastelia(member.PersonalId(), member.MemberId()));
    SetTextIfPresent(textSkill, resultLogic.AfterSkill().Description());
    // Both buttons stay hidden until the finish, so neither can close the result during the count.
    showButton(closeButtonNormal, false);
    showButton(closeButtonForGacha, false);
    SetActiveIfPresent(nodeLevelUp, false);
    SetActiveIfPresent(nodeSuccess, false);
    if (rankText) {
        // Has to be read before the first UpdateDisplayingRank, which writes the finished text
        // over the placeholders.
        levelTextFormat = rankText->Text();
    }
    for (std::size_t i = 0; i < effectsSkillRoot.size() && i < 2; ++i) {
        SetActiveIfPresent(effectsSkillRoot[i], false);
    }
    // Kept off until the finish has set the parameter that tells a level gained from experience
    // grown.
    if (animator) {
        animator->SetEnabled(false);
    }
    SetActiveIfPresent(attentionRoot, resultLogic.IsFromGacha());
    loadSdChara(member.MemberId());
}

void UISkillupResultView::loadSdChara(std::int32_t memberId) {
    if (!sdChara) {
        return;
    }
    // Hidden until a sprite arrives; if none does, the picture stays hidden.
    sdChara->GetSceneObject()->SetActive(false);
    if (const auto assets = Core::Manager::AssetManager::SharedInstance()) {
        assets->SDCharaImage()->LoadSprite(
            memberId, [self = Engine::Ref<UISkillupResultView>(this)](const auto& sprite) {
                // The load may answer after the view or its picture has gone, so both are tested
                // again here.
                if (self && self->sdChara && sprite) {
                    self->sdChara->SetSprite(sprite);
                    self->sdChara->GetSceneObject()->SetActive(true);
                }
            });
    }
}

void UISkillupResultView::UpdateDisplayingRank(std::int32_t rank, std::int32_t percent) {
    if (!logic) {
        return;
    }
    const std::int32_t top = logic->BeforeSkill().MaxLevel();
    SetTextIfPresent(rankText, Solvane::CompositeFormat::Format(levelTextFormat, rank, top));
    // At the highest level the percent is ignored: the bar is full and the "MAX" text replaces it.
    // Below it, a percent of 40 sets the bar to 0.4 and the text to "40%".
    const bool atTop = rank == top;
    if (slider) {
        slider->SetValueWithoutNotify(atTop ? 1.0f : static_cast<float>(percent) / 100.0f);
    }
    showSkillupText(expMaxText, atTop);
    showSkillupText(expText, !atTop);
    if (!atTop) {
        SetTextIfPresent(expText, std::to_string(percent) + "%");
    }
}

void UISkillupResultView::OnCountUpFinish() {
    if (!logic) {
        return;
    }
    Core::Manager::SoundManager::PlayPreset(Define::SoundDefine::MainPreset::SeSkillUp);
    const bool levelUp = logic->IsLevelUp();
    if (animator) {
        // The parameter is set before the animator is enabled, so it starts with the right value.
        animator->SetInteger(SkillLevelParameter, levelUp ? AnimeLevelUp : AnimeGrowUp);
        animator->SetEnabled(true);
    }
    SetActiveIfPresent(nodeLevelUp, levelUp);
    SetActiveIfPresent(nodeSuccess, !levelUp);
    const auto before = logic->BeforeSkill().EffectTexts();
    const auto after = logic->AfterSkill().EffectTexts();
    // The old skill's effects decide how many rows appear, two at the most. Should the new skill
    // have fewer, the row still shows but its after text is left alone.
    for (std::size_t i = 0; i < before.size() && i < 2; ++i) {
        if (i < effectsSkillRoot.size()) {
            SetActiveIfPresent(effectsSkillRoot[i], true);
        }
        if (i < effectsSkillBefore.size() && effectsSkillBefore[i]) {
            // The label's own text serves as the format and is overwritten by the result, so this
            // works once per built label.
            effectsSkillBefore[i]->SetText(before[i].CreateTextWithFormat(effectsSkillBefore[i]->Text()));
        }
        if (i < effectsSkillAfter.size() && effectsSkillAfter[i] && i < after.size()) {
            effectsSkillAfter[i]->SetText(after[i].ValueText());
        }
    }
    showButton(closeButtonNormal, !logic->IsFromGacha());
    showButton(closeButtonForGacha, logic->IsFromGacha());
}

}  // namespace Brevant::UI::MemberInfomation::Skillup
